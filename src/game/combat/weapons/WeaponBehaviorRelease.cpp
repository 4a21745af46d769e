/*
 * Handles weapons that fire when the trigger is let go, and launches pooled projectiles for any
 * gun that has them. HandleReleaseFire steps through pull, release and a wait of `releaseTime`,
 * then raises `doReleaseFire`, which HandleTrigger reads in place of the fire button.
 * `fireHoldMult` carries the strength of the draw, from 0 to 1, to LaunchProjectile, where it sets
 * force, arrow damage and fuse.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/combat/weapons/CreatureHits.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "kit/FPSPlayer.h"
#include "kit/Ironsights.h"
#include "kit/ObjectPool.h"
#include "kit/Projectiles.h"
#include "kit/Walker.h"

namespace fern {
namespace {

// Radians a second.
constexpr float FastestSpin = 10;

}  // namespace

void WeaponBehavior::HandleReleaseFire() {
  if (!fireOnRelease || ammo <= 0 || meleeActive) return;
  if (slots->displayingGrenade || walker->holdingObject) return;
  const bool isGrenade = weaponNumber == slots->grenadeWeapon;
  // During an off-hand throw the fire button is ignored and `pullGrenadeState` alone keeps the
  // draw going.
  const bool held = (controls->Held(Action::Fire) && !slots->offhandThrowActive) ||
                    (isGrenade && slots->pullGrenadeState);
  if (held && HasRested() && Since(releaseTimer) > releaseTime) {
    Pull();
  } else if (fireOnReleaseState && Since(pullTimer) > pullTime && IsReady()) {
    Release();
  }
  // `releaseAnimState` outlives `fireOnReleaseState`, which marks the gap between letting go and
  // the launch.
  if (releaseAnimState && !fireOnReleaseState && Since(releaseTimer) > releaseTime) {
    doReleaseFire = !ironsights->reloading;
    otherfx->Stop();
    releaseAnimState = false;
    if (isGrenade && slots->offhandThrowActive) slots->grenadeThrownState = true;
  }
}

void WeaponBehavior::Pull() {
  // Comes before the early return below, so strength grows on each call while the clips and sound
  // start once. With a `maxHoldTime` of 3, a hold of 1.5 seconds gives 0.5.
  fireHoldTimer = std::min(fireHoldTimer + time::Delta(), maxHoldTime);
  fireHoldMult = fireHoldTimer / maxHoldTime;
  if (!slots->grenadeButtonHeld) slots->pullGrenadeState = false;
  if (pullAnimState) return;
  weaponClips.SetLayer(clips::Pull, 1);
  weaponClips.Replay(clips::Pull, PullAnimSpeed * (slots->offhandThrowActive ? 1.25F : 1));
  if (doCamPullAnim1) cameraClips.Replay(clips::CameraMeleeSwingRight, CamPullAnim1speed);
  if (doCamPullAnim2) cameraClips.Replay(clips::CameraSwitch, CamPullAnim2speed, 0.1F);
  otherfx->PlayOneShot(pullSnd);
  pullTimer = time::Now();
  pullAnimState = releaseAnimState = fireOnReleaseState = true;
  // A refusal under water holds for one pull only.
  doReleaseFire = waterFireState = false;
}

void WeaponBehavior::Release() {
  pullAnimState = fireOnReleaseState = false;
  releaseTimer = time::Now();
  if (ironsights->reloading) return;
  weaponClips.SetLayer(clips::Fire, 1);
  weaponClips.Replay(clips::Fire, fireAnimSpeed, 0.15F, Stops::All);
  if (doCamReleaseAnim1) cameraClips.Replay(clips::CameraMeleeSwingRight, CamReleaseAnim1speed);
  if (doCamReleaseAnim2) cameraClips.Replay(clips::CameraSwitch, CamReleaseAnim2speed, 0.1F);
}

void WeaponBehavior::CancelWeaponPull() {
  // If `releaseAnimState` stayed set, HandleReleaseFire would still raise `doReleaseFire` later.
  fireOnReleaseState = pullAnimState = releaseAnimState = false;
  fireHoldTimer = fireHoldMult = 0;
}

void WeaponBehavior::DropPullOnDeath() {
  if (fireOnReleaseState) {
    weaponClips.Stop(clips::Pull);
    slots->offhandThrowActive = false;
  }
  weaponClips.Stop(clips::Fire);
}

void WeaponBehavior::LaunchProjectile() {
  const Object& muzzle = muzzleFlash ? muzzleFlash->object : *shotOrigin;
  Object& projectile = player->pool->Take(projectilePoolIndex, muzzle.Position() + muzzle.Forward(),
                                          muzzle.Rotation());
  if (!InThirdPerson()) actionCam = true;
  if (const auto arrow = projectile.Get<ArrowObject>()) PrepareArrow(*arrow);
  // The projectile starts close to the player and would otherwise strike the capsule. A pooled
  // projectile must have a Collider and a RigidBody; the arrow and grenade parts are optional.
  physics::IgnoreCollision(*projectile.Get<Collider>(), *player->capsule);
  Propel(*projectile.Get<RigidBody>());
  if (const auto grenade = projectile.Get<GrenadeObject>()) {
    // A longer hold shortens the fuse: with a `fuseTime` of 2, half strength leaves 1.2 seconds
    // and full strength 0.2.
    grenade->fuseTimeAmt = fuseTime * (1 - fireHoldMult) + 0.2F;
    grenade->thrower = player;
  }
  // Cleared last, because the arrow, the impulse and the fuse above all read the strength.
  fireHoldTimer = fireHoldMult = 0;
}

void WeaponBehavior::PrepareArrow(ArrowObject& arrow) {
  arrow.InitializeProjectile(*player);
  arrow.damageAdd = arrow.damageAddAmt * fireHoldMult;
  arrow.velFactor = fireHoldMult;
  arrow.objectPoolIndex = projectilePoolIndex;
  const bool inTheWay = camera->Get<Camera>()->nearClip < 0.1F || InThirdPerson();
  arrow.visibleDelay = inTheWay && !look->dzAiming ? 0.2F : 0;
  // Arrows come from a pool and return with their listeners, so a second Add would handle one hit
  // twice.
  if (arrow.struck.Empty()) arrow.struck.Add([](Collider& box) { StickArrowIn(box.object); });
}

void WeaponBehavior::Propel(RigidBody& body) {
  const float impulse =
      pullProjectileForce ? projectileForce * fireHoldMult + minimumProjForce : projectileForce;
  // A pooled body may still carry the motion of its last flight.
  body.velocity = body.angularVelocity = {};
  body.AddImpulse((InThirdPerson() ? lookDirection : direction) * impulse);
  if (projRotUp <= 0 && projRotSide <= 0) return;
  const Vec3 spin{Random().Range(1, 1.5F) * projRotUp, Random().Range(1, 1.5F) * projRotSide, 0};
  // MoveTowards caps the length and keeps the axis: a spin of (12, 9, 0) has length 15 and becomes
  // (8, 6, 0).
  body.angularVelocity = body.object.Rotation() * MoveTowards(Vec3(), spin, FastestSpin);
}

}  // namespace fern
