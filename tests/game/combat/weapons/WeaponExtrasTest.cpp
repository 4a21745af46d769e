/*
 * Covers what surrounds a shot: the third person view, the flashlight, the shading of the gun and
 * the thrown grenade. Each test switches on its feature through the setup callback or on the
 * player's parts, then uses taps and passing time. The gun's body, light or hit list shows the
 * outcome.
 */
#include "game/shared/Layers.h"
#include "kit/CameraControl.h"
#include "kit/ObjectPool.h"
#include "kit/Projectiles.h"
#include "support/ShootingRange.h"

namespace fern {
namespace {

TEST(ThirdPerson, TheGunHidesAndShootsFromTheShoulderWithoutFlashOrKick) {
  ShootingRange range;
  CameraControl& camera = *range.player.fpsPlayer->cameraControl;
  camera.thirdPersonActive = true;
  camera.visibleWeapon = NewObject("Seen", {0, 1, 0});
  range.AddTarget(10);
  range.Tap(Action::Fire);
  EXPECT_EQ(range.hits.size(), 1U);
  // The mesh is shrunk to almost nothing rather than judged by an on or off flag, so its scale is
  // the sign of being hidden.
  EXPECT_LT(range.Gun().weaponMesh->LocalScale().x, 0.01F);
  EXPECT_FALSE(range.Gun().muzzleFlash->Enabled());
  EXPECT_TRUE(Near(camera.object.Forward(), axis::Forward));

  // The eyes see over this wall, but the shoulder does not.
  ShootingRange::AddBlock({0, 0.6F, 2}, {4, 1.2F, 0.2F});
  range.Pass(0.5);
  range.Tap(Action::Fire);
  EXPECT_EQ(range.hits.size(), 1U);
  // The wall stays in place. Back in first person the shot starts at the eyes, clears the wall and
  // brings the second hit.
  camera.thirdPersonActive = false;
  range.Pass(0.5);
  range.Tap(Action::Fire);
  EXPECT_EQ(range.hits.size(), 2U);
  EXPECT_GT(range.Gun().weaponMesh->LocalScale().x, 0.5F);
}

TEST(Flashlight, GoesOnAndOffByItsButtonOrByTheZoomIfTheGunSaysSo) {
  ShootingRange range(2, [](WeaponBehavior& gun) {
    gun.useLight = gun.flipLightFacing = true;
    gun.lightBaseObj = gun.object;
    gun.spot = gun.object.AddChild("Spot").Add<Light>();
  });
  const Light& spot = *range.Gun().spot;
  EXPECT_FALSE(spot.Enabled());
  range.Tap(Action::Flashlight);
  // With useZoomSwitch still off, this zoom must leave the light burning; once it is set, the next
  // zoom puts it out.
  range.Tap(Action::Zoom);
  EXPECT_TRUE(spot.Enabled());
  // The flip setting makes the light's object point backwards.
  EXPECT_TRUE(Near(spot.object.Forward(), -axis::Forward, 0.01F));
  range.Gun().useZoomSwitch = true;
  range.Tap(Action::Zoom);
  EXPECT_FALSE(spot.Enabled());
}

TEST(Shading, DarkensTheGunOnlyWhileTheSunIsBlocked) {
  ShootingRange range(2, [](WeaponBehavior& gun) { gun.shadeWeapon = true; });
  range.player.weapons->sunLight = NewObject("Sun", {0, 50, 0});
  const auto brightness = [&] {
    // The colour changes gradually, so two seconds are given for it to settle before it is read.
    range.Pass(2);
    return range.Gun().Body->material.color.r;
  };
  EXPECT_NEAR(brightness(), 1, 0.01F);
  // The roof lies between the player and the sun at height 50; hiding it must bring full
  // brightness back.
  Object& roof = ShootingRange::AddBlock({0, 5, 0}, {4, 0.2F, 4});
  EXPECT_NEAR(brightness(), range.player.weapons->shadeColor.r, 0.01F);
  roof.SetActive(false);
  EXPECT_NEAR(brightness(), 1, 0.01F);
}

TEST(ReleaseFire, AGrenadeThatWasHeldGoesOffSoonerAndOnlyHurtsWhatIsNear) {
  ShootingRange range(2, [](WeaponBehavior& gun) {
    gun.fireOnRelease = true;
    gun.doReload = gun.spawnShell = false;
    gun.ammo = 1;
  });
  const auto build = [](Object& grenade) {
    grenade.layer = layers::Projectile;
    grenade.Add<Collider>(Collider::Sphere{0.1F});
    grenade.Add<RigidBody>();
    grenade.Add<GrenadeObject>();
  };
  range.Gun().projectilePoolIndex = range.player.fpsPlayer->pool->Register({"Grenade", build}, 1);
  range.AddTarget(4);
  range.AddTarget(12);

  range.Hold(Action::Fire, 1.5);
  ASSERT_TRUE(range.PassUntil([] { return static_cast<bool>(FindFirst<GrenadeObject>()); }, 1));
  // The blast comes between 1.1 and 1.3 seconds after the grenade appears. It reaches the target
  // at 4 with 200 and spares the one at 12.
  range.Pass(1.1);
  EXPECT_TRUE(range.hits.empty());
  range.Pass(0.2);
  EXPECT_EQ(range.hits, std::vector<float>{200});
  // The single grenade is spent, so the empty hands stay hidden.
  EXPECT_TRUE(range.player.fpsPlayer->walker->hideWeapon);
}

}  // namespace
}  // namespace fern
