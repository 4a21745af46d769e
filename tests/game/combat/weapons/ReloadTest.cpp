/*
 * Follows rounds from the reserve into the magazine, and what starts, blocks or breaks off that
 * move. Each test sets the magazine through the setup callback and then drives the gun by buttons
 * and passing time. Gun 2 fills up in one go, gun 1 shell by shell.
 */
#include "engine/input/Input.h"
#include "support/ShootingRange.h"

namespace fern {
namespace {

TEST(Reload, AnEmptyMagazineTakesWhatIsLeftOfTheReserveAndBlocksFireMeanwhile) {
  ShootingRange range(2, [](WeaponBehavior& gun) {
    gun.bulletsLeft = 1;
    gun.ammo = 3;
  });
  range.AddTarget(10);
  // The single round goes first, and holding on gives no second hit while the 3 spare rounds are
  // on their way.
  range.Hold(Action::Fire, range.Gun().reloadTime);
  EXPECT_TRUE(range.Reloading());
  EXPECT_EQ(range.hits.size(), 1U);
  range.Pass(0.3);
  EXPECT_EQ(range.Gun().bulletsLeft, 3);
  EXPECT_EQ(range.Gun().ammo, 0);
}

TEST(Reload, AHalfEmptyMagazineWaitsForTheButton) {
  ShootingRange range(2, [](WeaponBehavior& gun) { gun.bulletsLeft = 10; });
  range.Pass(3);
  EXPECT_EQ(range.Gun().bulletsLeft, 10);
}

TEST(Reload, ASprintCutsItOffAndKeepsItOnlyIfItWasHalfDone) {
  for (const float share : {0.4F, 0.6F}) {
    ShootingRange range(2, [](WeaponBehavior& gun) { gun.bulletsLeft = 10; });
    const int rounds = range.Gun().ammo + 10;
    range.Tap(Action::Reload);
    range.Pass(range.Gun().reloadTime * share);
    input::Push(events::KeyDown{Key::W});
    input::Push(events::KeyDown{Key::Shift});
    range.Frames(2);
    EXPECT_FALSE(range.Reloading());
    range.Pass(2);
    // Cut off at 0.4 of the reload the magazine stays at 10; at 0.6 it gets its 20 rounds. The sum
    // with the reserve must not change either way.
    EXPECT_EQ(range.Gun().bulletsLeft, share > 0.5F ? 30 : 10);
    EXPECT_EQ(range.Gun().bulletsLeft + range.Gun().ammo, rounds);
  }
}

TEST(Reload, AShotgunLoadsShellByShellAndFiresAgainOnceTwoAreIn) {
  ShootingRange range(1, [](WeaponBehavior& gun) { gun.bulletsLeft = 1; });
  WeaponBehavior& gun = range.Gun();
  range.Set(Action::Fire, true);
  std::vector<int> counts{1};
  // The time limit ends the loop if the count stops changing, so a stuck reload fails instead of
  // hanging.
  while (counts.size() < 6 && time::Now() < 10) {
    range.Frames();
    if (gun.bulletsLeft != counts.back()) counts.push_back(gun.bulletsLeft);
  }
  EXPECT_EQ(counts, (std::vector{1, 0, 1, 2, 1, 0}));

  range.Set(Action::Fire, false);
  range.Pass(gun.fireRate + 8 * gun.reloadTime);
  EXPECT_EQ(gun.bulletsLeft, 8);
  EXPECT_FALSE(range.Reloading());
}

}  // namespace
}  // namespace fern
