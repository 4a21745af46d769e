/*
 * Turns the walker's state into a carry pose, a hidden state and a tilt of the gun's model.
 * UpdateCanShoot stores the pose in `sprintPose` and `canShoot`, which the trigger and reload code
 * consult before acting. UpdateSprintAnimation reads `canShoot`, so it sees a new pose only once
 * UpdateCanShoot has run. SmoothAngles turns the gun's own object, while Roll turns the model
 * beneath it about the muzzle, so the two motions do not overwrite each other.
 */
#include "engine/render/Renderer.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "kit/FPSPlayer.h"
#include "kit/Ironsights.h"
#include "kit/ViewBob.h"
#include "kit/Walker.h"
#include "kit/WeaponSway.h"

namespace fern {
namespace {

constexpr float AngleSmoothTime = 0.14F;

}  // namespace

bool WeaponBehavior::InSprintPose() const {
  const bool moves = walker->forwardSprintOnly ? walker->moveInput.y != 0 : walker->moving;
  // Crawling counts like sprinting, so a prone player who moves lowers the gun without the sprint
  // button.
  if (!(walker->sprintActive || walker->prone) || !moves) return false;
  const bool handsBusy = (player->zoomed && !IsMeleeWeapon()) ||
                         (ironsights->reloading && !walker->sprintReload) ||
                         (controls->Held(Action::Fire) && !walker->prone);
  // The margin of 0.75 keeps small steps down from breaking the pose.
  const bool inAir = walker->jumping || walker->fallingDistance > 0.75F;
  return !handsBusy && !inAir && !walker->crouched && !walker->cancelSprint;
}

void WeaponBehavior::UpdateCanShoot() {
  // The exchange stores the new pose and hands back the old one, so the recovery clock starts only
  // on the call where the pose ends. IsFree then holds fire for `recoveryTimeAmt`.
  const bool wasInPose = std::exchange(sprintPose, InSprintPose());
  if (wasInPose && !sprintPose) recoveryTime = time::Now();
  canShoot = !sprintPose && !(walker->hideWeapon && walker->lowerGunForClimb);
}

void WeaponBehavior::UpdateHidden() {
  if (walker->hideWeapon) {
    // Without this, a draw in progress would be released while the gun is out of sight.
    CancelWeaponPull();
    hideAnimState = true;
    if (walker->lowerGunForClimb) ironsights->climbMove = IsMeleeWeapon() ? -1.4F : -0.4F;
  } else if (std::exchange(hideAnimState, false)) {
    weaponClips.CutToEnd(clips::Ready, 0.001F);
    ironsights->climbMove = 0;
  }
}

std::string_view WeaponBehavior::SprintClip() const {
  return PistolSprintAnim ? clips::PistolSprinting : clips::RifleSprinting;
}

void WeaponBehavior::UpdateSprintAnimation() {
  const bool carried = !canShoot && walker->moving && !walker->hideWeapon && !walker->crouched &&
                       !walker->risingFromProne && !ironsights->reloading && !walker->cancelSprint;
  if (std::exchange(sprintAnimState, carried) == carried) return;
  const float speed = PistolSprintAnim ? 4 : 2;
  // A negative speed runs the clip backwards from where it stands, so a raise cut short at 0.4
  // returns from 0.4 without a jump.
  sprintClips.Continue(SprintClip(), carried ? speed : -speed);
  player->sway->sprintSwitchTime = time::Now();
  if (carried && slots->switching && reload.IsRunning()) {
    weaponClips.Continue(clips::Reload, reloadAnimSpeed);
  }
}

void WeaponBehavior::SmoothAngles() {
  for (int i = 0; i < 3; ++i) {
    // The target is written as the current angle plus the shortest turn: from 350 to 10 it becomes
    // 370, so the gun turns 20 degrees and not 340 the other way.
    const float target = gunAngles[i] + DeltaAngle(gunAngles[i], gunAnglesTarget[i]);
    gunAngles[i] = SmoothDamp(gunAngles[i], target, gunAnglesVelocity[i], AngleSmoothTime,
                              time::SmoothDelta());
  }
  object.SetLocalRotation(Euler(gunAngles));
}

void WeaponBehavior::OnLateFrame() {
  if (doWeaponRoll && weaponMesh && time::Scale() > 0 && time::Delta() > 0) Roll();
}

// What pulls the model back to level, and what tips it, in degrees for this frame.
float WeaponBehavior::RollStep() const {
  const bool zoomed = player->zoomed;
  const float bobAmount = walker->CanRun()                                       ? sprintRollBob
                          : zoomed && !ironsights->reloading && !IsMeleeWeapon() ? zoomRollBob
                                                                                 : walkRollBob;
  const float smoothing = zoomed && IsMeleeWeapon() ? 0.2F : rollSmoothSpeed;
  const float guard = player->canBackstab ? backstabRoll : zoomed && zoomIsBlock ? blockRoll : 0;
  // With no guard, a tilt of 10 degrees and a smoothing of 0.15 ask for 1.5 degrees back. A guard
  // tilt applies only once the gun has rested.
  float step = DeltaAngle(HasRested() ? guard : 0, rollAngle) * smoothing;
  if (!zoomed || zoomIsBlock) {
    step += rollSwayAmt * player->sway->Sway().x - strafeRoll * smoothedStrafe -
            2.5F * bobAmount * player->bob->offset.x;
  }
  // The tuning values are per frame at 60 frames a second; this scales them to the real frame
  // length.
  return step * 60 * time::SmoothDelta();
}

void WeaponBehavior::Roll() {
  const float delta = time::SmoothDelta();
  smoothedStrafe = Lerp(smoothedStrafe, walker->moveInput.x, 7 * delta);
  roll = SmoothDamp(roll, roll + DeltaAngle(roll, RollStep()), rollVelocity, delta, delta);
  // RollStep is positive when the tilt exceeds its resting angle, hence the subtraction.
  rollAngle -= roll;
  const Ref<Object> pivot = muzzleFlash ? muzzleFlash->object : shotOrigin;
  if (!pivot) return;
  // From the initial pose each time: the muzzle moves with the clips, so turns would not add up.
  weaponMesh->SetLocalPosition(initialPosition);
  weaponMesh->SetLocalRotation(initialRotation);
  weaponMesh->RotateAround(pivot->Position(), pivot->Forward(), rollAngle);
}

}  // namespace fern
