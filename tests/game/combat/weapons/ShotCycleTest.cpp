/*
 * Drives a gun through zooming, firing, reloading and striking, and reads the results from its
 * counters and from the hits the range records. Settings are changed in the setup callback, mostly
 * on gun 2, so one gun can stand in for bursts, bows or melee weapons. Time matters throughout: a
 * tap or hold starts something, and the test then passes just enough time to see it happen or not
 * happen yet.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/combat/killcam/ActionCamMovement.h"
#include "game/shared/GunRoster.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"
#include "kit/ObjectPool.h"
#include "kit/Projectiles.h"
#include "support/ShootingRange.h"

namespace fern {
namespace {

TEST(ShotCycle, EveryGunHitsWhatIsUnderTheCrosshairZoomsAndReloads) {
  for (const RosterGun& entry : GunRoster) {
    SCOPED_TRACE(entry.name);
    Ref<Object> scope;
    // The callback fills the outer reference, so the test can still look at the scope after the
    // range is built. It starts hidden, so finding it active proves that the zoom turned it on.
    ShootingRange range(entry.number, [&](WeaponBehavior& gun) {
      gun.ScopeImage = scope = NewObject("Scope");
      scope->SetActive(false);
    });
    WeaponBehavior& gun = range.Gun();
    Object& target = range.AddTarget(10);
    target.SetPosition({0, Walker::EyeHeight, 10});
    // The target is small and at eye height, so a shot that strays from the crosshair misses it.
    target.Get<Collider>()->SetShape(Collider::Box{{0.3F, 0.3F, 0.1F}});
    const int reserve = gun.ammo;

    range.Tap(Action::Zoom);
    range.Pass(0.5);
    EXPECT_NEAR(range.player.camera->fieldOfView, gun.zoomFOV, 0.1);
    EXPECT_EQ(scope->ActiveSelf(), HasScope(entry.number));
    EXPECT_NE(gun.Body->IsLive(), HasScope(entry.number));

    range.Tap(Action::Fire);
    // A gun with several projectiles must land every one of them, each with the full damage, yet
    // it spends one round.
    EXPECT_EQ(range.hits, std::vector<float>(gun.projectileCount, gun.damage));
    EXPECT_EQ(gun.bulletsLeft, gun.bulletsPerClip - 1);

    range.Pass(1.2);
    range.Tap(Action::Reload);
    range.Pass(3);
    EXPECT_EQ(gun.bulletsLeft, gun.bulletsPerClip);
    EXPECT_EQ(gun.ammo, reserve - 1);
    // The zoom was never released by a second tap, so it has to outlast the shot and the reload.
    EXPECT_TRUE(range.player.fpsPlayer->zoomed);
  }
}

TEST(ShotCycle, AHeldTriggerKeepsItsRateAndRestsWhileTheClockStands) {
  ShootingRange range(2, [](WeaponBehavior& gun) { gun.fireRate = 0.097F; });
  range.Hold(Action::Fire, 2);
  // 2 / 0.097 is about 20.6, so 20 to 22 shots are accepted.
  EXPECT_NEAR(30 - range.Gun().bulletsLeft, 21, 1);

  const int left = range.Gun().bulletsLeft;
  time::SetScale(0);
  range.Hold(Action::Fire, 1);
  EXPECT_EQ(range.Gun().bulletsLeft, left);
}

TEST(ShotCycle, TheFireModeButtonGoesFromAutomaticToSingleToBurstAndBack) {
  ShootingRange range(
      2, [](WeaponBehavior& gun) { gun.fireModeSelectable = gun.burstAndAuto = true; });
  // The gun starts out automatic, so the first press of the button gives single shots. The three
  // rounds of firing spend 14 of 30, which leaves no need for a reload to upset the counts.
  for (const int expected : {1, 3, 10}) {
    range.Tap(Action::FireMode);
    const int before = range.Gun().bulletsLeft;
    range.Hold(Action::Fire, 0.95);
    range.Pass(0.5);
    EXPECT_EQ(before - range.Gun().bulletsLeft, expected);
  }
}

TEST(ShotCycle, AnEmptyGunClicksOnceForEachPress) {
  ShootingRange range(2, [](WeaponBehavior& gun) { gun.bulletsLeft = gun.ammo = 0; });
  // The click comes from the second audio source on the gun's object, so the order in which the
  // sources are added matters here.
  const AudioSource& clicks = *range.Gun().object.GetAll<AudioSource>()[1];
  for (int press = 0; press < 2; ++press) {
    range.Set(Action::Fire, true);
    range.Frames();
    EXPECT_TRUE(clicks.IsPlaying());
    range.Pass(1);
    // The trigger is still down after a second, and the silence shows that holding it does not
    // click again.
    EXPECT_FALSE(clicks.IsPlaying());
    range.Set(Action::Fire, false);
    range.Frames();
  }
  EXPECT_FALSE(range.Reloading());
}

TEST(ShotCycle, FiringEndsASprintButWaitsForTheGunToComeUp) {
  ShootingRange range;
  input::Push(events::KeyDown{Key::W});
  input::Push(events::KeyDown{Key::Shift});
  range.Pass(1);
  range.Set(Action::Fire, true);
  // The shot must come between 0.35 and 0.45 seconds after the press, since the gun has to rise
  // from its sprint position.
  range.Pass(0.35);
  EXPECT_EQ(range.Gun().bulletsLeft, 30);
  range.Pass(0.1);
  EXPECT_EQ(range.Gun().bulletsLeft, 29);
}

TEST(ShotCycle, AShotGoesOnBelowWaterAndPushesWhatIsLoose) {
  ShootingRange range;
  // The water stands at 5, between the player and the crate at 10, so the shot has to pass through
  // it to count.
  range.AddBlock({0, 2, 5}, {9, 9, 0.2F}, layers::Water).tag = tags::Water;
  Object& crate = range.AddTarget(10);
  crate.SetPosition({0, 1.5F, 10});
  crate.Get<Collider>()->SetShape(Collider::Box{Vec3(3)});
  const RigidBody& body = crate.Add<RigidBody>();
  range.Tap(Action::Fire);
  range.Frames(2);
  EXPECT_EQ(range.hits.size(), 1U);
  EXPECT_GT(body.velocity.z, 1);
}

TEST(ShotCycle, OnlyAGunMadeForItFiresUnderWater) {
  for (const bool fireable : {true, false}) {
    ShootingRange range(2, [&](WeaponBehavior& gun) { gun.fireableUnderwater = fireable; });
    range.player.fpsPlayer->walker->holdingBreath = true;
    range.Tap(Action::Fire);
    EXPECT_EQ(range.Gun().bulletsLeft, fireable ? 29 : 30);
  }
}

TEST(Melee, AStrikeLandsAfterItsDelayWithinReachAndTakesNoRound) {
  for (const float distance : {1.2F, 2.5F}) {
    ShootingRange range(2, [](WeaponBehavior& gun) { gun.offhandMeleeAttack = true; });
    range.AddTarget(distance);
    range.Tap(Action::Melee);
    EXPECT_TRUE(range.hits.empty());
    range.Pass(0.5);
    // The strike does 100 whatever the gun's own damage is. At 2.5 the expected list has length 0,
    // because the target is out of reach.
    EXPECT_EQ(range.hits, std::vector<float>(distance < 1.5F ? 1 : 0, 100));
    EXPECT_EQ(range.Gun().bulletsLeft, 30);
  }
}

TEST(Melee, AClimbLowersAMeleeWeaponFurtherThanAGun) {
  // A swing delay above zero is what makes the gun count as a melee weapon, and it lowers it by
  // 1.4 instead of 0.4.
  for (const float swingDelay : {0.0F, 0.2F}) {
    ShootingRange range(2, [&](WeaponBehavior& gun) { gun.meleeSwingDelay = swingDelay; });
    FPSPlayer& player = *range.player.fpsPlayer;
    player.walker->hideWeapon = player.walker->lowerGunForClimb = true;
    range.Tap(Action::Fire);
    EXPECT_FALSE(range.Gun().shooting);
    EXPECT_EQ(player.ironsights->climbMove, swingDelay > 0 ? -1.4F : -0.4F);
    // Clearing this flag alone brings the weapon back up, though the climb flag stays set.
    player.walker->hideWeapon = false;
    range.Frames();
    EXPECT_EQ(player.ironsights->climbMove, 0);
  }
}

TEST(ReleaseFire, ABowShootsOnceItIsLetGoAsHardAsItWasDrawn) {
  ShootingRange range(2, [](WeaponBehavior& gun) {
    gun.fireOnRelease = gun.pullProjectileForce = true;
    // Without reloading, the arrows are taken straight from the reserve, which is why the test
    // counts ammo and not the magazine.
    gun.doReload = gun.spawnShell = false;
    gun.ammo = 5;
    gun.projectileForce = 60;
  });
  const auto buildArrow = [](Object& arrow) {
    arrow.Add<Collider>(Collider::Sphere{0.05F});
    arrow.Add<RigidBody>();
    arrow.Add<ArrowObject>();
  };
  // The index has to point at the arrow's pool before the trigger is pulled, or the gun would
  // launch something else.
  range.Gun().projectilePoolIndex =
      range.player.fpsPlayer->pool->Register({"Arrow", buildArrow}, 2);
  range.AddTarget(10);

  range.Hold(Action::Fire, 1.5);
  // The draw has cost nothing yet. The arrow appears up to a second later, and only then is the
  // reserve seen to drop from 5 to 4.
  EXPECT_EQ(range.Gun().ammo, 5);
  ASSERT_TRUE(range.PassUntil([] { return static_cast<bool>(FindFirst<ArrowObject>()); }, 1));
  EXPECT_NEAR(FindFirst<ArrowObject>()->object.Get<RigidBody>()->velocity.z, 31.5, 0.5);
  EXPECT_TRUE(FindFirst<ActionCam>()->AcExplosion->ActiveSelf());
  EXPECT_FALSE(WeaponBehavior::actionCam);
  range.Pass(1);
  EXPECT_EQ(range.Gun().ammo, 4);
  ASSERT_EQ(range.hits.size(), 1U);
  EXPECT_NEAR(range.hits[0], 75, 0.5);
}

}  // namespace
}  // namespace fern
