#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/creatures/AimOutline.h"
#include "game/combat/creatures/CreatureRig.h"
#include "game/combat/creatures/HitFeedback.h"
#include "game/combat/creatures/LevelLink.h"

namespace fern {

// A raptor on one of ten scripted routines. It has no health bar: the first head hit kills it, or
// the last of its body hits.
class VelociraptorAI : public Component {
 public:
  enum class DinoMovement {
    doubleJump,
    doubleJumpRunAway,
    fastMoving,
    singleJumpWalk,
    normalAttack,
    attackAndRun,
    fastMovingJump,
    runAndJump,
    whirlPoolDino,
    scaredDino,
  };

  static constexpr std::string_view LeapState = "Leap";
  // A leap at the player ends this near its eyes.
  static constexpr float LeapEnd = 3;

  // The next free feedback slots. The level controllers reset them.
  static inline int shotTextCounter = 0;
  static inline int scoreTextCounter = 0;

  DinoMovement dinoBehaviour = DinoMovement::doubleJump;
  // Child 0 is where it jumps from, child 1 where it lands.
  Ref<Object> specialPath;
  // For `normalAttack`: child 1 is the point that releases it.
  Ref<Object> NormalAttackWaypoints;
  float jumpSpeed = 20;
  // Body hits left. With fewer than two, the path variants flee.
  int bodyHitCounter = 0;
  Ref<NavAgent> agent;
  Ref<Collider> HeadCollider;
  Ref<AudioSource> Audio;
  AudioClip DeathSound;
  AudioClip RunSound;
  AudioClip Attacksound;
  HitFeedback feedback;
  AimOutline outline;
  CreatureRig rig;

  Ref<Object> MainCam;
  float PlayerDistance = 0;
  // False once it is dead.
  bool bodyDeathBool = true;
  bool inRangeOnce = false;
  // Set, a `normalAttack` raptor runs for child 6 of its waypoints. It starts cleared.
  bool normalAttackStart = false;

  void BodyDeath();
  void HedDeath();
  void Takedamage() { level.HurtPlayer(); }

  void Run();
  void Attack();

  // Animation events.
  void walk();
  void Idle1() { Rest("Idle1"); }
  void Idle2() { Rest("Idle2"); }
  void RoarSound();
  void RoarSoundStop() { Audio->SetEnabled(false); }
  void DinoRunSound();
  void RaptorSizeHandler();
  void ObjectiveSceneFunc();
  void SmallJumpStart();
  Routine JumpAgentStopStart();
  Routine DamageBool();
  Routine RunTowardsPlayer();

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { outline.Show(object, false); }
  void OnTriggerEnter(Collider& other) override;

 private:
  // How the three variants that walk a path before they charge differ.
  struct PathRoutine {
    float speed;
    float biteRange;
    bool flees;
    bool runsInFlight;
  };

  void StartVariant();
  void MoveByVariant();
  void FollowPath(const PathRoutine& routine);
  void JumpThenRun();
  void JumpAcross();
  void LieInWait();
  void Pounce();
  void Stalk();
  void StandReady(std::string_view line);
  void FlyAlongPath();
  void LeapAtPlayer();

  Vec3 PathPoint(int child) const { return specialPath->Child(child).Position(); }
  void HeadFor(Vec3 point, float speed);
  void Rest(std::string_view state);
  void Land();
  void Flinch();
  void Score(HitZone zone);
  void Die(HitZone zone);

  LevelLink level;
  // The smoothing state of the `singleJumpWalk` jump.
  Vec3 velocity;
  std::string colliderName;
  bool specialPathActive = false;
  bool specialPathActiveOnce = true;
  // Its path is still to be walked.
  bool doubleJumpOnce = true;
  // In the air along its path, or at the player.
  bool speedZero = false;
  bool sjSpeedZero = false;
  bool collisionWithPlayer = false;
  bool moveTowardsPlayer = false;
};

}  // namespace fern
