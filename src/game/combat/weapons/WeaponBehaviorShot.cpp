/*
 * Carries out one shot, either a melee swing or a round whose pellets travel as rays or pooled
 * projectiles. FireOneShot is a routine because a swing must wait for its moment of impact, while
 * a round goes off without waiting. FirePellet sets `direction`, and in third person
 * `lookDirection`, which the cast, launch and tracer code then read, so both belong to the current
 * pellet and must be set before those calls.
 */
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/shared/Tags.h"
#include "kit/CameraControl.h"
#include "kit/FPSPlayer.h"
#include "kit/Tracers.h"
#include "kit/Walker.h"
#include "kit/WeaponSway.h"

namespace fern {

Routine WeaponBehavior::FireOneShot() {
  hitCount = 0;
  if (!meleeActive && !IsMeleeWeapon()) {
    FireRound();
    co_return;
  }
  // Copied before the waits, so that a change of `meleeActive` during them cannot mix strike and
  // swing values.
  const bool strike = meleeActive;
  if (strike && walker->sprintActive) co_await Seconds(0.15F);
  ShowSwing(strike);
  const float delay = strike ? offhandMeleeDelay : meleeSwingDelay;
  co_await Seconds(delay);
  for (int i = 0; i < (strike ? 1 : projectileCount); ++i) {
    CastSwing(strike ? offhandMeleeRange : range, strike ? offhandMeleeDamage : damage);
  }
}

void WeaponBehavior::FireRound() {
  // One round is spent however many pellets it holds; guns without a magazine pay straight from
  // `ammo`.
  --(doReload ? bulletsLeft : ammo);
  if (burstFire) ++burstShotsFired;
  damageAmt = damage;
  for (int pellet = 0; pellet < projectileCount; ++pellet) FirePellet();
  // The gun hangs from the camera, so a kick before the shot would throw it off the crosshair.
  if (useWeaponKick) {
    weaponClips.Replay(clips::Fire, fireAnimSpeed, fireAnimFadeSpeed);
    WeaponKick();
  }
}

void WeaponBehavior::FirePellet() {
  direction = SprayDirection();
  // Needs the `direction` set just above, since the spray is part of the line to the sights.
  if (InThirdPerson()) lookDirection = FromShoulderToSights();
  if (projectilePoolIndex != 0) return LaunchProjectile();
  const Vec3 push = weaponLookDirection + direction;
  if (InThirdPerson()) {
    CastShot(ShoulderPivot(), lookDirection, lookDirection);
  } else {
    CastShot(camera->Position(), look->dzAiming ? push : direction, push);
  }
  // It would race ahead of the kill camera's bullet like a second one.
  if (useTracers && !shotStartedKillCamera) DrawTracer();
}

Vec3 WeaponBehavior::ShoulderPivot() const {
  return player->object.Position() + player->object.Up() * 0.8F;
}

Vec3 WeaponBehavior::FromShoulderToSights() const {
  const Vec3 eye = camera->Position();
  const Vec3 heading = camera->Forward() + direction;
  // Starts the ray as far ahead of the camera as the shoulder is away, to pass over things between
  // the camera and the player. The shot then runs from the shoulder to the point found, or to a
  // distant point along the same line if nothing is in range.
  const Vec3 from = eye + camera->Forward() * Distance(eye, ShoulderPivot());
  const auto sighted = physics::Raycast(from, heading, range, bulletMask);
  return Normalized((sighted ? sighted->point : eye + heading * 20.0F) - ShoulderPivot());
}

void WeaponBehavior::CastShot(Vec3 origin, Vec3 heading, Vec3 push) {
  const auto first = physics::Raycast(origin, heading, range, bulletMask);
  if (!first) return;
  HitObject(*first, push, false);
  // Water takes a hit of its own, then a second ray goes on from the surface with `liquidMask` to
  // find what lies below.
  if (first->collider->object.tag != tags::Water) return;
  const Vec3 onward = InThirdPerson() ? lookDirection : direction;
  if (const auto below = physics::Raycast(first->point, onward, range, liquidMask)) {
    HitObject(*below, push, true);
  }
}

void WeaponBehavior::DrawTracer() {
  if (InThirdPerson()) {
    const Vec3 from = cameraControl->visibleWeapon->Position() + axis::Up * 0.2F;
    return player->tracers->Emit(from, lookDirection, tracerDistTp, 0, walker->holdingBreath);
  }
  const Vec3 from = camera->TransformPoint({tracerOffset.x, tracerOffset.y, smokeForward}) +
                    weaponLookDirection * tracerOffset.z;
  player->tracers->Emit(from, weaponLookDirection + direction, tracerDist, tracerSwimDist,
                        walker->holdingBreath);
}

Vec3 WeaponBehavior::SprayDirection() {
  const bool singleShots = fireModeSelectable && semiAuto;
  const bool aimed = player->zoomed && !IsMeleeWeapon();
  // A spread of 0.06 becomes 0.02 when aimed, 0.012 when aimed with selectable single shots, and
  // 0.03 for those from the hip.
  float amount = aimed ? shotSpread / (singleShots ? 5 : 3) : shotSpread * (singleShots ? 0.5F : 1);
  if (walker->crouched) amount *= 0.75F;
  if (useRecoilIncrease) amount *= RecoilGrowth(aimDirRecoilIncrease);
  const float x = 1 - 2 * Random().Value();
  const float y = 1 - 2 * Random().Value();
  // The offsets sit beside a forward part of 1, so the spread is a square that widens with
  // distance, and the result is slightly longer than 1.
  return object.Rotation() * Vec3(amount * x, amount * y, 1);
}

float WeaponBehavior::RecoilGrowth(float divisor) const {
  // Growth is flat until the burst passes `shotsBeforeRecoil`. With that at 4 and a divisor of 2,
  // a count of 7 gives 4 to the power 0.6, about 2.3.
  if (bulletsJustFired <= shotsBeforeRecoil) return 1.2F;
  return std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1), 1.2F / divisor);
}

void WeaponBehavior::WeaponKick() {
  if (InThirdPerson()) return;
  const bool braced = (player->zoomed || walker->prone) && !IsMeleeWeapon();
  const float looseness = braced ? 1 : walker->crouched && walker->moving ? 2.75F : 1.75F;
  const float side = Random().Range(-2, 2) * kickSide * looseness;
  const float up = Random().Range(1.5F, 2) * kickUp * looseness;
  if (!look->dzAiming) {
    const float sign = Random().Value() <= 0.5F ? -1 : 1;
    randZkick = 1.5F * sign * Random().Range(0.5F, 1) * kickRoll * (braced ? 1 : 0.5F);
  }
  const Quat target = Euler(camera->LocalEulerAngles() - Vec3(up, side, 0));
  // Only a tenth of the kick reaches the camera: a braced `kickUp` of 7 asks for 10.5 to 14
  // degrees and moves it by roughly 1.05 to 1.4.
  camera->SetLocalRotation(Slerp(camera->LocalRotation(), target, 0.1F));
  player->sway->KickBack();
  if (useViewClimb && !look->dzAiming) ClimbView(up, side);
}

void WeaponBehavior::ClimbView(float up, float side) {
  const float growth = walker->prone ? 0.5F : RecoilGrowth(viewKickIncrease);
  if (viewClimbUp > 0) {
    // For an `up` of 10 and a `viewClimbUp` of 1 this adds 1.25, or 0.25 when recoil growth is in
    // use and still at 1.2.
    look->recoilY += (useRecoilIncrease ? growth / 6 : 1) * up * 0.125F * viewClimbUp;
  }
  if (viewClimbSide > 0 || viewClimbRight > 0) {
    // `side` falls to either hand at random, while `viewClimbRight` pushes the same way with each
    // shot.
    const float drift = side * 0.25F * viewClimbSide + viewClimbRight;
    look->recoilX += (useRecoilIncrease ? growth * 0.5F : 1) * drift;
  }
}

}  // namespace fern
