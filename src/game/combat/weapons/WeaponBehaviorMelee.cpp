/*
 * Runs the melee side of a gun. HandleMelee ends a swing whose time is up and starts a strike on
 * request; Strike cancels whatever the gun was doing and hands over to Fire. ShowSwing plays the
 * clips and CastSwing finds what was struck and passes it to HitObject.
 */
#include "engine/audio/AudioSource.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "kit/CameraControl.h"
#include "kit/FPSPlayer.h"
#include "kit/Walker.h"

namespace fern {

void WeaponBehavior::HandleMelee() {
  if (meleeActive && Since(lastMeleeTime) > meleeAttackTime) {
    meleeActive = false;
    // The exchange comes first so that the flag is cleared for magazine guns as well, though only
    // the others blend back.
    const bool blendsBack = std::exchange(meleeBlendState, false) && !HasMagazineReload();
    if (blendsBack) weaponClips.CutToEnd(clips::Ready, WeaponClips::UsualFade);
  }
  if (!offhandMeleeAttack) return;
  // With both magazine and reserve empty, the fire button can strike too.
  const bool asked = controls->Pressed(Action::Melee) ||
                     (meleeIfNoAmmo && IsOutOfAmmo() && controls->Pressed(Action::Fire));
  if (asked && CanStrike()) Strike();
}

bool WeaponBehavior::CanStrike() const {
  // Pitch is positive upwards, so this bars strikes aimed 70 degrees or more down.
  if (walker->holdingObject || (look->inputY <= -70 && !allowDownwardMelee)) return false;
  const bool busy = meleeActive || burstState || slots->offhandThrowActive || fireHoldMult != 0 ||
                    (walker->prone && walker->moving);
  return !busy && HasRested() && Since(lastMeleeTime) > meleeAttackTime && IsReady();
}

void WeaponBehavior::Strike() {
  // Set before Fire is called, and HandleMelee takes it back after `meleeAttackTime`.
  meleeActive = meleeBlendState = true;
  lastMeleeTime = time::Now();
  lastFireTime = nextFireTime = 0;
  StopReload();
  otherfx->Stop();
  // The camera's reload motions go back to their start, and the gun's clips to their end, so that
  // nothing of a broken-off reload shows.
  for (const std::string_view clip : {clips::Reload, clips::CameraReloadAK47,
                                      clips::CameraReloadPistol, clips::CameraReloadMP5}) {
    cameraClips.Seek(clip, 0);
  }
  weaponClips.Seek(clips::Reload, 1);
  weaponClips.Seek(clips::Fire, 1);
  Fire();
}

// A melee weapon's swings alternate.
void WeaponBehavior::ShowSwing(bool strike) {
  // A strike with a gun goes left. A melee weapon goes left, then right, as each swing flips
  // `swingSide`, but a possible backstab forces the right.
  const bool left = strike || (!swingSide && !player->canBackstab);
  cameraClips.Replay(left ? clips::CameraMeleeSwingLeft : clips::CameraMeleeSwingRight,
                     left ? 1.6F : 1.7F);
  // Returning here leaves the alternation untouched.
  if (strike) return weaponClips.Replay(clips::Melee, meleeAnimSpeed, 0.1F);
  weaponClips.Replay(left ? clips::MeleeSwingLeft : clips::MeleeSwingRight, fireAnimSpeed, 0.1F);
  swingSide = left;
}

void WeaponBehavior::CastSwing(float reach, float dealt) {
  direction = InThirdPerson() ? camera->Forward() : SprayDirection();
  const Vec3 heading = InThirdPerson() ? direction : weaponLookDirection + direction;
  // In third person the camera stands behind the player, so that distance is added to the reach.
  const float behind = InThirdPerson() ? cameraControl->zoomDistance : 0;
  // A reach of 2 with a height modifier of 0.5 sweeps 2.5.
  const float sweep = reach + reach * walker->playerHeightMod * 0.5F;
  const Vec3 eye = camera->Position();
  auto struck =
      physics::SphereCast(eye, 0.3F * Walker::Body.radius, heading, sweep + behind, bulletMask);
  // If the thick sweep finds nothing, a thin ray tries again over the plain reach.
  if (!struck) struck = physics::Raycast(eye, heading, reach + behind, bulletMask);
  // HitObject reads this, so it must be set first.
  damageAmt = dealt;
  if (struck) HitObject(*struck, direction, false);
}

}  // namespace fern
