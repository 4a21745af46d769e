/*
 * Turns the fire button, or the release flag of drawn weapons, into shots. HandleTrigger calls
 * Fire as the fire mode allows, and Fire reaches Shoot only when ammunition, water, reload, hands
 * and timing all agree. Calls may therefore come far more often than shots, with IsShotDue setting
 * the pace. `semiState` and `burstHold` last until the trigger is let go, so one press gives one
 * shot or one burst.
 */
#include "engine/audio/AudioSource.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "kit/CameraControl.h"
#include "kit/Ironsights.h"
#include "kit/Walker.h"

namespace fern {

void WeaponBehavior::HandleTrigger() {
  const bool pulled = fireOnRelease ? doReleaseFire : controls->Held(Action::Fire);
  if (pulled && !(fireOnRelease ? waterFireState : meleeActive)) {
    PullTrigger();
  } else {
    semiState = burstHold = false;
  }
  // Runs outside the trigger test, so a burst goes on after the button is let go.
  if (burstState) RunBurst();
  if (Since(shootStartTime) > 0.2F) shooting = false;
  // Ends the recoil streak: at a `fireRate` of 0.097, after 0.297 seconds without a shot.
  if (Since(shootStartTime) > fireRate + 0.2F) bulletsJustFired = 0;
  HandleEmptyClick();
  HandleFireMode();
}

void WeaponBehavior::PullTrigger() {
  if (semiAuto) {
    // Fire must come before `semiState` is set, because HasRoundToFire refuses a semi-automatic
    // shot once it is.
    if (!semiState) Fire();
    semiState = true;
  } else if (!burstFire) {
    Fire();
  } else if (!burstState && !burstHold) {
    burstState = true;
    burstHold = burstShotsFired < burstShots;
  }
}

void WeaponBehavior::RunBurst() {
  if (!canShoot || ironsights->reloading || slots->switching || IsSprintPoseShowing() ||
      !IsReady()) {
    ResetBurst();
  }
  // FireRound raises the count, so a call that Fire turns down does not use up part of the burst.
  if (burstShotsFired < burstShots) {
    Fire();
  } else {
    ResetBurst();
  }
}

void WeaponBehavior::ResetBurst() {
  burstState = false;
  burstShotsFired = 0;
}

void WeaponBehavior::HandleEmptyClick() {
  if (!controls->Held(Action::Fire)) {
    // Letting go arms the click again, which gives one click per press.
    cantFireState = true;
  } else if (cantFireState && !sprintPose && IsOutOfAmmo() && doReload && !meleeIfNoAmmo &&
             !IsSprintPoseShowing()) {
    Click();
    cantFireState = shooting = false;
  }
}

void WeaponBehavior::HandleFireMode() {
  if (!controls->Pressed(Action::FireMode)) return;
  if (!canShoot || ironsights->reloading || IsSprintPoseShowing()) return;
  ResetBurst();
  doReleaseFire = false;
  if (!fireModeSelectable) return;
  ResetFlashFade(!semiAuto);
  // The order is single shots, bursts if `burstAndAuto` is set, automatic, then single shots
  // again.
  if (semiAuto) {
    semiAuto = false;
    burstFire = burstAndAuto;
  } else if (burstFire) {
    burstFire = false;
  } else {
    semiAuto = true;
  }
  Click();
}

void WeaponBehavior::Fire() {
  if (FireBullet::ActionBullet || (!meleeActive && !HasRoundToFire()) || cameraControl->rotating) {
    return;
  }
  // The order matters: WaterAllowsShot can click and change state, so it runs only once a round or
  // a strike is ready.
  if (WaterAllowsShot() && ReloadAllowsShot() && IsFree() && IsShotDue()) Shoot();
}

bool WeaponBehavior::HasRoundToFire() const {
  return (doReload ? bulletsLeft : ammo) > 0 && !(semiAuto && semiState);
}

bool WeaponBehavior::WaterAllowsShot() {
  if (!walker->holdingBreath || meleeActive) return true;
  if (fireableUnderwater && !walker->lowerGunForSwim) return true;
  if (std::exchange(cantFireState, false)) {
    Click();
    waterFireState = true;
  }
  return false;
}

bool WeaponBehavior::ReloadAllowsShot() const {
  if (!ironsights->reloading) return true;
  return !HasMagazineReload() && bulletsLeft >= 2 * bulletsToReload && HasLoadSettled();
}

bool WeaponBehavior::IsFree() const {
  const bool inHand = (canShoot && !slots->switching) || doReleaseFire || meleeActive;
  return inHand && Since(recoveryTime) > recoveryTimeAmt && IsReady();
}

// A shot may leave a little before its turn, and the turns stay evenly spaced, so the rate of fire
// does not depend on the rate of frames.
bool WeaponBehavior::IsShotDue() {
  const double now = time::RealNow();
  if (now < lastFireTime + 0.8 * fireRate) return false;
  // After a pause the schedule restarts from now, so that missed turns are not fired in a rush.
  if (now > lastFireTime + firingPauseMinimumTime) nextFireTime = now;
  if (time::Scale() < 1 && Since(shootStartTime) < fireRate) return false;
  return now > nextFireTime - schedulingTime;
}

void WeaponBehavior::Shoot() {
  firePitch = Random().Range(0.96F, 1);
  firefx->PlayOneShot(meleeActive ? meleeSnd : fireSnd, fireVol);
  // Records the turn and not the moment: with turns 0.1 apart, a shot due at 10.0 that leaves at
  // 10.03 is still followed by one due at 10.1.
  lastFireTime = nextFireTime;
  nextFireTime += fireRate;
  ForgetShellProgress();
  shot.Stop();
  // Settled before the shot starts, because FirePellet reads it to decide on the tracer.
  shotStartedKillCamera = !meleeActive && TryKillCamera();
  shot = Start(FireOneShot());
  StopReload();
  otherfx->Stop();
  if (!IsMeleeWeapon() && !meleeActive) {
    if (!InThirdPerson()) MuzzFlash();
    if (spawnShell) Start(SpawnShell());
    ++bulletsJustFired;
  }
  if (walker->holdingObject) return;
  shootStartTime = time::Now();
  shooting = true;
  doReleaseFire = false;
}

}  // namespace fern
