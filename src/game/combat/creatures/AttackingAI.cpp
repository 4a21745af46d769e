/*
 * Decides each frame, from the distance to the main camera, whether the dinosaur roams, charges or
 * bites, with separate rules for survival and hunting. The choice ends in a destination and a
 * speed for the agent and a state for the rig. `inRangeOnce` carries the alert from frame to
 * frame, and the static flags of `GameManager` let one creature's trouble alert the others. During
 * a jump the body is handed to physics, and it returns to the agent on landing.
 */
#include "game/combat/creatures/AttackingAI.h"

#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "game/combat/creatures/CreatureActions.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/shared/Keys.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

// A scene in which the creatures only stand about and play their clips.
constexpr int ShowcaseIndex = 5;

constexpr float HuntingAlertRange = 60;
constexpr float SpecialAlertRange = 30;
constexpr float HuntingBiteRange = 10;
constexpr float SurvivalAlertRange = 30;
constexpr float SurvivalBiteRange = 3;

}  // namespace

void AttackingAI::OnStart() {
  colliders = object.GetAllInChildren<Collider>();
  level.Find();
  hitDamageHead = level.Shares().head;
  hitDamageBody = level.Shares().body;
  inRangeOnce = false;
  rig.Find(object);
  // The upper bound is left out, so this draws child 0, 1 or 2, and the player's start point needs
  // all three.
  indexPos = Random().Int(0, 3);
  MainCam = FindWithTag(tags::MainCamera);
  GameManager::OneDeath = false;
  StartRoaming();
  if (scenes::InSurvival()) {
    creature::SwitchOffCamera(object);
    feedback.TakeSlots(shotTextCounter, scoreTextCounter);
  }
  Audio->volume = store::GetFloat(keys::Sound);
}

void AttackingAI::StartRoaming() {
  if (scenes::InSurvival()) {
    wander.AnimTime = Random().Range(10, 20);
    wander.DrawWayPoint();
  } else if (scenes::InHunting() || scene::ActiveIndex() == ShowcaseIndex) {
    wander.AnimTime = Random().Range(5, 10);
    wander.FindWayPoints("W", 30);
  }
}

void AttackingAI::OnFrame() {
  feedback.FindShotSlot(shotTextCounter, std::numeric_limits<int>::max());
  if (scenes::InSurvival() || (scenes::InHunting() && !DinoDissolve)) outline.Follow(object);
  PlayerDistance = Distance(object.Position(), MainCam->Position());
  if (scenes::InSurvival()) DecideInSurvival();
  // Survival has already decided above; the hunt waits here until the flag goes up.
  if (!SmoothMouseLook::fpsCameraStart) return;
  if (scenes::InHunting()) DecideInHunt();
  // True only on the first frame that gets this far. `DecideInHunt` has run by then, so the
  // special path begins on the next frame.
  if (std::exchange(specialPathActiveOnce, false)) {
    specialPathActive = true;
    creature::SwitchOffCamera(object);
  }
}

void AttackingAI::DecideInHunt() {
  const bool special = object.name == creature::Velociraptor;
  if (special && specialPathActive) return WalkSpecialPath();
  if (!special && FireBullet::ActionBullet) return;
  // At a distance of 45 with no alarm raised, the special creature roams on, since 45 is over 30,
  // while an ordinary one is already alerted, since 45 is under 60. Once `OneDeath` is set,
  // distance no longer keeps either unaware.
  const bool unaware =
      !GameManager::OneDeath && PlayerDistance > (special ? SpecialAlertRange : HuntingAlertRange);
  if (GameManager::PlayerDeath || unaware) {
    if (special) Audio->SetEnabled(false);
    Roam();
  } else if (GameManager::OneDeath || PlayerDistance < HuntingAlertRange) {
    Chase();
  }
}

void AttackingAI::WalkSpecialPath() {
  const Vec3 end = specialPath->Child(1).Position();
  // The creature walks until `JumpAgentStopStart` sets `speedZero`. From then on physics carries
  // it, and this only waits for it to come within 1.5 of the end before giving it back to the
  // agent.
  if (!speedZero) {
    agent->SetDestination(end);
    rig.SetBool("Walk", true);
  } else if (Distance(object.Position(), end) < 1.5F) {
    creature::SetKinematic(object, true);
    agent->SetEnabled(true);
    specialPathActive = false;
    rig.SetBool("jump", false);
  }
}

void AttackingAI::Chase() {
  if (PlayerDistance <= HuntingBiteRange) {
    agent->SetDestination(MainCam->Position());
    return Attack();
  }
  if (inRangeOnce) return Charge();
  // The first leg leads to the drawn child of the start point instead of the player, so creatures
  // with different draws come in on different lines.
  agent->SetDestination(
      level._gameManager->ground.currentPlayerSpawnPoint->Child(indexPos).Position());
  // Called every frame, so the check keeps one ten second timer going instead of starting another
  // each time. When it ends, `inRangeOnce` turns the run into a charge.
  if (!approach.IsRunning()) approach = Start(RunTowardsPlayer());
  Run();
}

Routine AttackingAI::RunTowardsPlayer() {
  co_await Seconds(10);
  inRangeOnce = true;
}

void AttackingAI::DecideInSurvival() {
  if (FireBullet::ActionBullet) return;
  // From 30 outward it roams, unless touching a waypoint trigger has set `inRangeOnce`. Coming
  // nearer than 30 clears the flag, so a creature that is left behind afterwards goes back to
  // roaming.
  if (PlayerDistance >= SurvivalAlertRange) return inRangeOnce ? Charge() : Roam();
  inRangeOnce = false;
  if (PlayerDistance > SurvivalBiteRange) {
    Charge();
  } else if (GameManagerForArcadeMode::playerdeath) {
    wander.MoveOn(*agent);
    walk();
  } else {
    agent->SetDestination(MainCam->Position());
    Attack();
  }
}

void AttackingAI::Charge() {
  agent->SetDestination(MainCam->Position());
  Run();
}

void AttackingAI::walk() {
  rig.Play("Walk", 0.67F);
  agent->speed = creature::WalkingSpeed(object);
  creature::SustainIfAudible(*Audio, RunSound);
}

void AttackingAI::Run() {
  rig.Play("Run", 0.6F);
  agent->speed = 3;
  creature::Sustain(*Audio, RunSound);
}

void AttackingAI::Rest(std::string_view state) {
  rig.Play(state);
  agent->speed = 0;
}

void AttackingAI::Attack() {
  creature::SustainIfAudible(*Audio, Attacksound);
  Rest("Attack");
  // Outside hunting the victim comes from the arcade manager, which therefore has to be found
  // before the first bite.
  const Ref<Object> victim = scenes::InHunting() ? MainCam : level._arcademodemanager->FPSPlayerObj;
  creature::Face(object, victim->Position());
}

void AttackingAI::RoarSound() {
  // `RoarSoundStop` disables the whole source, so it must be enabled again before it can play.
  Audio->SetEnabled(true);
  creature::SustainIfAudible(*Audio, Attacksound);
}

void AttackingAI::DinoRunSound() { creature::PlayFootfall(*Audio, RunSound); }

void AttackingAI::RaptorSizeHandler() { creature::DrawSize(object); }

void AttackingAI::JumpAgentStopStart() {
  // Tells `WalkSpecialPath` to stop steering and wait for the landing.
  speedZero = true;
  creature::SetKinematic(object, false);
  agent->SetEnabled(false);
}

void AttackingAI::ObjectiveSceneFunc() { rig.MaybeTurnRight(); }

Routine AttackingAI::DamageBool() {
  co_await Seconds(1);
  Takedamage();
}

void AttackingAI::OnTriggerEnter(Collider& other) {
  // `Die` leaves the object in the scene for three seconds, and a dead body must not start a jump.
  if (!bodyDeathBool) return;
  if (other.object.tag == tags::JumpDino) {
    creature::SetKinematic(object, false);
    rig.SetBool("jump", true);
    rig.SetBool("Run", false);
  }
  if (other.object.tag == tags::waypoint) inRangeOnce = true;
  if (other.object.name == creature::EndPoint) {
    rig.SetBool("jump", true);
    rig.SetBool("Walk", false);
  }
}

void AttackingAI::OnTriggerExit(Collider& other) {
  if (other.object.tag != tags::JumpDino) return;
  agent->SetEnabled(true);
  creature::SetKinematic(object, true);
}

}  // namespace fern
