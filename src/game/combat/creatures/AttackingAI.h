#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/creatures/AimOutline.h"
#include "game/combat/creatures/CreatureRig.h"
#include "game/combat/creatures/HitFeedback.h"
#include "game/combat/creatures/LevelLink.h"
#include "game/combat/creatures/Wander.h"

namespace fern {

// The ordinary dinosaur of both shooting modes: it roams until alerted, then runs up and bites.
class AttackingAI : public Component {
 public:
  // The next free feedback slots. The level controllers reset them.
  static inline int shotTextCounter = 0;
  static inline int scoreTextCounter = 0;

  // Its key in the creature roster.
  std::string myDinoName;
  Ref<NavAgent> agent;
  Ref<AudioSource> Audio;
  AudioClip DeathSound;
  AudioClip RunSound;
  AudioClip Attacksound;
  // The fill is its health, and the parent is the whole display.
  Ref<Image> HealthBar;
  // The special creature's path; child 1 is its end.
  Ref<Object> specialPath;
  // Above 0, a survival creature can only be killed by the head.
  int bodyHitCounter = 0;
  // Set, a hunting creature gets no outline.
  bool DinoDissolve = false;
  HitFeedback feedback;
  AimOutline outline;
  Wander wander;
  CreatureRig rig;

  // The level's share of the bar for one hit.
  float hitDamageHead = 0;
  float hitDamageBody = 0;
  // Set, an alerted creature runs straight at the player.
  bool inRangeOnce = false;
  // False once it is dead.
  bool bodyDeathBool = true;
  float PlayerDistance = 0;

  // A hit, after the caller has lowered `HealthBar`.
  void BodyDeath() { TakeHit(HitZone::Body); }
  void HedDeath() { TakeHit(HitZone::Head); }
  // One bite on the player.
  void Takedamage() { level.HurtPlayer(); }

  void walk();
  void Run();
  void Idle1() { Rest("Idle1"); }
  void Attack();

  // Animation events.
  void Idle2() { Rest("Idle2"); }
  void RoarSound();
  void RoarSoundStop() { Audio->SetEnabled(false); }
  void DinoRunSound();
  void RaptorSizeHandler();
  void JumpAgentStopStart();
  void ObjectiveSceneFunc();
  Routine DamageBool();

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { outline.Show(object, false); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void StartRoaming();
  void DecideInHunt();
  void DecideInSurvival();
  void WalkSpecialPath();
  void Roam() { wander.Step(*this, *agent); }
  void Chase();
  void Charge();
  void Rest(std::string_view state);
  Routine RunTowardsPlayer();

  void TakeHit(HitZone zone);
  bool IsKilledBy(HitZone zone) const;
  void CountKill(HitZone zone);
  void Die(HitZone zone);

  LevelLink level;
  Ref<Object> MainCam;
  std::vector<Ref<Collider>> colliders;
  // Which child of the player's start point it runs to first.
  int indexPos = 0;
  Task approach;
  bool specialPathActive = false;
  bool specialPathActiveOnce = true;
  // The special creature has jumped.
  bool speedZero = false;
};

}  // namespace fern
