#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace fern {

class ClipPlayer;
class NavAgent;
class TDDinoSpawner;
class TDManager;

// A creature that runs at the tower and attacks it until it is shot. Templates carry it switched
// off.
class TDDinoAI : public Component {
 public:
  Ref<NavAgent> Agent;
  // With "Run", "Idle", "Attack", "TakeDamage", "Death" and "Walk".
  Ref<ClipPlayer> Anim;
  float attackingDistance = 0;
  float StartHealth = 100;
  float CurrentHealth = 0;
  // A special arrow raises the one that it deals, for good.
  int HeadDamage = 0;
  int BodyDamage = 0;

  Ref<AudioSource> source;
  AudioClip DeathClip;
  AudioClip getHit;
  Ref<Object> HealthBar;
  Ref<Object> MapNob;
  // Its burning and its frozen look.
  Ref<Object> Fire;
  Ref<Object> FreezArea;

  int spawnerIndex = 0;
  bool Die = false;
  bool Freez = false;
  // Where the latest arrow struck.
  bool isHeadShot = false;
  bool isBodyShot = false;

  // The arrow's kind is in the keys NormalHit, FireHit and FreezHit.
  void HeadHitDamageFn();
  void BodyHitDamageFn();
  void RunAnimPlayFunc();
  void WalkAnimPlayFunc() { RunAnimPlayFunc(); }

 private:
  void OnCreate() override { Start(StartUP()); }
  void OnFrame() override;

  Routine StartUP();
  void RunAtTower();
  void AttackIfInRange();
  void DieInLevel();
  void DieInTutorial();
  Routine Death();
  void PayPoints(Object& banner, std::string_view key);
  void StandDown();
  Routine ControllerAfterPlayerDeath();

  void TakeHit(int& damage, bool head);
  void TakeSpecialHit(int& damage, bool head, Object& look);
  void Wound(int damage);
  void Flinch(bool runsOn);
  void PlayHitSound(bool head);

  Ref<Object> towerPosition;
  Ref<TDManager> manager;
  Ref<TDDinoSpawner> spawner;
  bool runOnceBool = true;
  // Seconds that it stands by the fallen tower.
  float waitTime = 2;
};

}  // namespace fern
