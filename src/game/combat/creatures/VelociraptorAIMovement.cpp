/*
 * Moves the raptor according to its variant and its distance from the player. `StartVariant` sets
 * the opening pose, and `MoveByVariant` then takes one step of the chosen routine per frame. Jumps
 * are shared work: a routine or an animation event sets `speedZero` or `sjSpeedZero`, and
 * `FlyAlongPath`, `LeapAtPlayer` or `JumpAcross` moves the body until the flag or
 * `specialPathActive` is cleared.
 */
#include "game/combat/creatures/CreatureActions.h"
#include "game/combat/creatures/VelociraptorAI.h"

namespace fern {

using enum VelociraptorAI::DinoMovement;

void VelociraptorAI::StartVariant() {
  if (dinoBehaviour == normalAttack) StandReady("Normal Attack Start!!");
  if (dinoBehaviour == runAndJump) StandReady("Run and Jump Dino Movement!!");
  if (dinoBehaviour == whirlPoolDino) StandReady("Whirl Pool Dino!!");
  if (dinoBehaviour != singleJumpWalk) return;
  rig.SetBool("idle", true);
  // Needed already in the first frame, because `JumpThenRun` reads it before `OnFrame` arms it.
  specialPathActive = true;
  creature::SetKinematic(object, true);
  log::Debug("Run and Jump Dino Movement!!");
}

void VelociraptorAI::StandReady(std::string_view line) {
  rig.SetBool("idle", true);
  rig.Play("Idle1");
  log::Debug("{}", line);
}

void VelociraptorAI::MoveByVariant() {
  switch (dinoBehaviour) {
    case doubleJump:
      return FollowPath({.speed = 7, .biteRange = 5, .flees = true, .runsInFlight = true});
    case doubleJumpRunAway:
      return FollowPath({.speed = 10, .biteRange = 3.5F, .flees = true, .runsInFlight = false});
    case scaredDino:
      return FollowPath({.speed = 10, .biteRange = 3.5F, .flees = false, .runsInFlight = false});
    case singleJumpWalk:
      return JumpThenRun();
    case normalAttack:
      return LieInWait();
    case fastMovingJump:
      return Pounce();
    case runAndJump:
    case whirlPoolDino:
      return Stalk();
    // These get no step of their own, but can still leap at the player once `SmallJumpStart` has
    // been called.
    case fastMoving:
    case attackAndRun:
      return;
  }
}

// The steps do not exclude one another. A `doubleJump` raptor with 3 body hits left closes in and
// runs at distance 20; at 4 it does so and attacks as well, since 4 is above 3.5 but below its
// bite range of 5; at 3 it only attacks, once its path is done. With 1 hit left it makes for the
// landing point at 20 instead, and never attacks.
void VelociraptorAI::FollowPath(const PathRoutine& routine) {
  const float d = PlayerDistance;
  const bool fleeing = routine.flees && bodyHitCounter < 2;
  const bool closing = d > 3.5F && d < 30;
  if (d > 100) rig.SetBool("idle", true);
  if (doubleJumpOnce && d < 60) {
    HeadFor(PathPoint(0), routine.speed);
    rig.SetBool("Walk", true);
  }
  if (closing) HeadFor(fleeing ? PathPoint(1) : MainCam->Position(), routine.speed);
  if (fleeing && d < routine.biteRange) creature::MoveToward(object, PathPoint(0), 10);
  // In flight only a routine with `runsInFlight` runs, at any distance below 30. A charge runs
  // only while closing in.
  if (fleeing ? routine.runsInFlight && d < 30 : closing) Run();
  if (!fleeing && d < routine.biteRange) Attack();
}

// The flag splits the range below 20. At 18 the raptor jumps while `specialPathActive` is set;
// once it is cleared, 18 matches no branch and the raptor keeps its current pose until the player
// is nearer than 15.
void VelociraptorAI::JumpThenRun() {
  const float d = PlayerDistance;
  if (d > 20) {
    rig.SetBool("idle", true);
    creature::Face(object, PathPoint(1));
    creature::SetKinematic(object, true);
  } else if (d < 20 && specialPathActive) {
    JumpAcross();
  } else if (d > 5 && d < 15) {
    Run();
    creature::Face(object, MainCam->Position());
  } else if (d < 5) {
    Attack();
  }
  // Reaching the "Run" state is what ends the jump. Clearing the flag opens the running and
  // attacking branches above.
  if (!rig.IsIn("Run")) return;
  creature::SetKinematic(object, false);
  specialPathActive = false;
  creature::MoveToward(object, MainCam->Position(), 5);
  log::Debug("walkjump playing !!");
}

void VelociraptorAI::JumpAcross() {
  rig.SetBool("jump", true);
  rig.SetBool("idle", false);
  if (speedZero) {
    // `velocity` carries the speed from frame to frame; a local one would start the glide from
    // rest each time.
    object.SetPosition(SmoothDamp(object.Position(), PathPoint(1), velocity, 1.3F, time::Delta()));
  }
  log::Debug("Jump Value = {}", true);
  creature::SetKinematic(object, false);
}

void VelociraptorAI::LieInWait() {
  if (normalAttackStart) {
    rig.SetBool("idle1", false);
    HeadFor(NormalAttackWaypoints->Child(6).Position(), 8);
    Run();
  }
  // Reaching child 1 ends the run for child 6 and releases the raptor at the player, in this same
  // frame if the player is within 13.
  if (Distance(object.Position(), NormalAttackWaypoints->Child(1).Position()) < 1) {
    normalAttackStart = false;
    moveTowardsPlayer = true;
    agent->SetEnabled(true);
  }
  if (moveTowardsPlayer && PlayerDistance < 13) HeadFor(MainCam->Position(), 8);
  if (PlayerDistance < 5) Attack();
}

void VelociraptorAI::Pounce() {
  agent->SetEnabled(false);
  rig.SetBool("idle", true);
  if (object.name != creature::SmallVelociraptor || collisionWithPlayer) return;
  if (PlayerDistance < 8) {
    rig.SetBool("jumpAttack", true);
    rig.SetBool("idle", false);
    // With both flags set, `OnFrame` calls `LeapAtPlayer` right after this routine.
    specialPathActive = sjSpeedZero = true;
    log::Debug("Collision with player = {}", collisionWithPlayer);
  }
  // Tested last, so the leap goes on at 6, while 2.9 marks the player as reached and ends the
  // pouncing for good.
  collisionWithPlayer = PlayerDistance < 3;
}

// Each nearer band wakes it further: at 45 it idles, at 35 it is alert, at 25 it is ready, at 12
// it comes on at speed 5, and at 4 it attacks.
void VelociraptorAI::Stalk() {
  log::Debug("dinoBehaviour = {}", dinoBehaviour == runAndJump ? "runAndJump" : "whirlPoolDino");
  const float d = PlayerDistance;
  rig.SetBool("idle", d > 40);
  rig.SetBool("alert", d > 30 && d <= 40);
  if (d > 30) return;
  rig.SetBool("readyForAttack", d > 20);
  if (d > 20) return;
  if (d < 5) return Attack();
  creature::MoveToward(object, MainCam->Position(), 5);
  const Quat facing = LookRotation(Flat(MainCam->Position() - object.Position()));
  // Turns by a share of the remaining angle, about 2% in a frame of 0.02 s, so it eases round
  // towards the player.
  object.SetRotation(Slerp(object.Rotation(), facing, time::Delta()));
  Run();
}

void VelociraptorAI::FlyAlongPath() {
  log::Debug("specialPathActive 2 = {}", specialPathActive);
  creature::MoveToward(object, PathPoint(1), 20);
  creature::Face(object, MainCam->Position());
  if (dinoBehaviour != doubleJump || Distance(object.Position(), PathPoint(1)) >= 1.5F) return;
  rig.SetBool("jump", false);
  rig.SetBool("doublejump", true);
  speedZero = false;
}

void VelociraptorAI::LeapAtPlayer() {
  log::Debug("specialPathActive 2 = {}", specialPathActive);
  // The goal is read anew each frame, so the leap follows a player who moves.
  HeadFor(MainCam->Position(), jumpSpeed);
  if (Distance(object.Position(), MainCam->Position()) >= LeapEnd) return;
  log::Debug("following ");
  creature::SetKinematic(object, true);
  agent->SetEnabled(true);
  for (const char* pose : {"jump", "walk", "idle", "jumpAttack", "smallJump"}) {
    rig.SetBool(pose, false);
  }
  sjSpeedZero = specialPathActive = false;
}

void VelociraptorAI::HeadFor(Vec3 point, float speed) {
  creature::MoveToward(object, point, speed);
  creature::Face(object, point);
}

}  // namespace fern
