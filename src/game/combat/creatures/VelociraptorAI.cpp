/*
 * Runs a raptor from its setup to its death. Every frame measures the distance to the main camera,
 * lets the variant move, and then carries on a flight or leap that is under way. Animation events
 * and trigger contacts only set flags such as `speedZero` and `doubleJumpOnce`, which the
 * following frames act on. Hits come in through `BodyDeath` and `HedDeath`, and a fatal one ends
 * in `Die`, which clears `bodyDeathBool` so that further hits and contacts are ignored.
 */
#include "game/combat/creatures/VelociraptorAI.h"

#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "game/combat/creatures/CreatureActions.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"
#include "game/shared/Tags.h"

namespace fern {

void VelociraptorAI::OnStart() {
  inRangeOnce = normalAttackStart = false;
  rig.Find(object);
  MainCam = FindWithTag(tags::MainCamera);
  level.Find();
  GameManager::OneDeath = false;
  if (scenes::InSurvival()) {
    creature::SwitchOffCamera(object);
    feedback.TakeSlots(shotTextCounter, scoreTextCounter);
  }
  StartVariant();
}

void VelociraptorAI::OnFrame() {
  feedback.FindSlots(shotTextCounter, scoreTextCounter);
  outline.Follow(object);
  PlayerDistance = Distance(object.Position(), MainCam->Position());
  if (SmoothMouseLook::fpsCameraStart) creature::SwitchOffCamera(object);
  MoveByVariant();
  // `singleJumpWalk` is left out because `JumpAcross` already moves it by the same `speedZero`
  // flag.
  if (specialPathActive && PlayerDistance < 80 && dinoBehaviour != DinoMovement::singleJumpWalk) {
    log::Debug("specialPathActive = {}", specialPathActive);
    if (speedZero) FlyAlongPath();
    if (sjSpeedZero) LeapAtPlayer();
  }
  if (colliderName == creature::StartPoint) rig.SetBool("jump", false);
  // Arms the flag once, at the end of the first frame, so that a later clearing by `LeapAtPlayer`
  // or `JumpThenRun` is not undone here.
  if (std::exchange(specialPathActiveOnce, false)) specialPathActive = true;
}

void VelociraptorAI::Run() {
  // This is asked in every frame of a charge, and must not cut a leap short.
  if (!rig.IsIn(LeapState)) rig.Play("Run");
  agent->speed = 6.2F;
  creature::SetLoudness(*Audio, 0.5F);
  creature::Sustain(*Audio, RunSound);
}

void VelociraptorAI::walk() {
  rig.Play("Walk", 0.67F);
  agent->speed = creature::WalkingSpeed(object);
  creature::SetLoudness(*Audio, 0.2F);
  creature::Sustain(*Audio, RunSound);
}

void VelociraptorAI::Rest(std::string_view state) {
  rig.Play(state);
  agent->speed = 0;
}

void VelociraptorAI::Attack() {
  creature::Sustain(*Audio, Attacksound);
  creature::Face(object, MainCam->Position());
  if (rig.AnimLegacy) return rig.Play("Attack");
  // One draw decides both flags, so exactly one of the two attacks is set and the other is
  // cleared.
  const bool leaps = Random().Chance(0.5F);
  rig.SetBool("attack", !leaps);
  rig.SetBool("jumpAttack", leaps);
  rig.SetBool("idle", false);
}

void VelociraptorAI::RoarSound() {
  Audio->SetEnabled(true);
  creature::Sustain(*Audio, Attacksound);
}

void VelociraptorAI::DinoRunSound() { creature::PlayFootfall(*Audio, RunSound); }

void VelociraptorAI::RaptorSizeHandler() { creature::DrawSize(object); }

void VelociraptorAI::ObjectiveSceneFunc() { rig.MaybeTurnRight(); }

// Hands the body over from the agent to `LeapAtPlayer`, which turns both switches back when the
// leap ends. `speedZero` is cleared so that `FlyAlongPath` does not pull at it too.
void VelociraptorAI::SmallJumpStart() {
  speedZero = false;
  sjSpeedZero = true;
  creature::SetKinematic(object, false);
  agent->SetEnabled(false);
}

Routine VelociraptorAI::JumpAgentStopStart() {
  using enum DinoMovement;
  if (dinoBehaviour == doubleJump || dinoBehaviour == doubleJumpRunAway) {
    speedZero = true;
    agent->SetEnabled(false);
  } else if (dinoBehaviour == singleJumpWalk) {
    co_await Seconds(0.1F);
    speedZero = true;
  }
}

Routine VelociraptorAI::DamageBool() {
  co_await Seconds(1);
  Takedamage();
}

Routine VelociraptorAI::RunTowardsPlayer() {
  co_await Seconds(10);
  inRangeOnce = true;
}

void VelociraptorAI::OnTriggerEnter(Collider& other) {
  if (!bodyDeathBool) return;
  // Kept after the contact: while it still names the start point, `OnFrame` holds "jump" off.
  colliderName = other.object.name;
  if (other.object.tag == tags::waypoint) inRangeOnce = true;
  // The end point is where the jump begins and the start point is where it lands. Clearing
  // `doubleJumpOnce` ends the walk to the take-off in `FollowPath`.
  if (colliderName == creature::EndPoint) {
    log::Debug("{}", colliderName);
    rig.SetBool("jump", true);
    rig.SetBool("Walk", false);
    doubleJumpOnce = false;
  } else if (colliderName == creature::StartPoint) {
    Land();
  }
}

void VelociraptorAI::Land() {
  rig.SetBool("jump", false);
  if (dinoBehaviour == DinoMovement::singleJumpWalk) {
    rig.SetBool("run", true);
    creature::Face(object, MainCam->Position());
  } else {
    log::Debug("{}", colliderName);
    rig.SetBool("doubleJump", true);
  }
}

void VelociraptorAI::BodyDeath() {
  if (!bodyDeathBool) return;
  // The hit is counted inside the log call, so this line is more than logging. From 2, the first
  // hit leaves 1 and only makes it flinch, and the second leaves 0 and kills.
  log::Debug("bodyHitCounter = {}", --bodyHitCounter);
  Flinch();
  if (bodyHitCounter > 0) return;
  // A body kill of a creature named `Velociraptor` counts only while the last animal of the roster
  // is being hunted. Other names count regardless, as does a head kill.
  const bool hunted = store::GetString(keys::Animal) == CreatureRoster.back().key;
  if (hunted || object.name != creature::Velociraptor) ++GameManager::AnimalKilled;
  if (!rig.AnimLegacy) Score(HitZone::Body);
  Die(HitZone::Body);
}

void VelociraptorAI::HedDeath() {
  if (!bodyDeathBool) return;
  Flinch();
  ++GameManager::AnimalKilled;
  Score(HitZone::Head);
  Die(HitZone::Head);
}

void VelociraptorAI::Flinch() {
  Audio->clip = {};
  GameManager::OneDeath = true;
  feedback.Bleed(object);
}

void VelociraptorAI::Score(HitZone zone) {
  feedback.Show(zone, PointsFor(zone));
  level.AddSccore(zone);
}

void VelociraptorAI::Die(HitZone zone) {
  // Cleared before anything is counted, so one death cannot be scored twice.
  bodyDeathBool = false;
  CountHuntingShot(zone);
  if (scenes::InSurvival()) CountSurvivalKill(zone);
  Rest("Death");
  creature::SetKinematic(object, true);
  creature::PlayDeathCry(*Audio, DeathSound);
  creature::SwitchOffMinimapMarker(object);
  HeadCollider->SetEnabled(false);
  // Stops the frame updates, which would otherwise play running or attacking over the death pose.
  // The body itself stays for 5 s more.
  SetEnabled(false);
  Destroy(object, 5);
}

}  // namespace fern
