/*
 * Checks which gun the player holds after a scene starts and after each switch. Armoury stores the
 * chosen gun and the ownership keys, then lets time pass so that the weapons can settle; taps of
 * the switch buttons do the rest. The last test uses a ShootingRange instead, where the switch
 * button must change nothing.
 */
#include "game/shared/Scenes.h"
#include "support/ShootingRange.h"

namespace fern {
namespace {

// The player alone, in a scene that bears the survival mode's name.
struct Armoury : Stage {
  explicit Armoury(int chosen, std::initializer_list<std::string_view> setKeys = {})
      : Stage({.buildList = {{std::string(scenes::Survival), [] {
                                ShootingRange::AddBlock({0, -0.5F, 0}, {9, 1, 9});
                                content::AddPlayer(content::PlayerMode::Survival);
                              }}}}) {
    store::SetInt(keys::G, chosen);
    for (const std::string_view key : setKeys) store::SetInt(key, 1);
    Pass(2.1);
  }

  // Press and release come with no frame between them, so the controls have to remember a press
  // that is already over.
  void Tap(Action action, double thenWait) {
    InputControl& controls = *FindFirst<InputControl>();
    controls.Set(action, true);
    controls.Set(action, false);
    Pass(thenWait);
  }
  static PlayerWeapons& Slots() { return *PlayerWeapons::Instance; }
};

TEST(PlayerWeapons, SurvivalCyclesThroughTheOwnedGunsOnly) {
  Armoury armoury(6, {"Sniper2Purchased", "CQCNewPurchased"});
  // Guns 1 and 2 need no key, so the ring is 1, 2, 6, 16. The loop's last tap moves on to 16, and
  // the step back then lands on 6 again.
  for (const int expected : {6, 16, 1, 2, 6}) {
    EXPECT_EQ(armoury.Slots().currentWeapon, expected);
    EXPECT_EQ(FindAll<WeaponBehavior>().size(), 1U);
    armoury.Tap(Action::NextWeapon, 0.5);
  }
  armoury.Tap(Action::PreviousWeapon, 0.5);
  EXPECT_EQ(armoury.Slots().CurrentGun().object.name, "Sniper 2");
}

TEST(PlayerWeapons, AGunThatIsNotOwnedLeavesTheHandsEmptyUntilASwitch) {
  // Gun 3 lacks its key, and the other three numbers name no gun that can be held.
  for (const int chosen : {3, 0, 99, -1}) {
    Armoury armoury(chosen);
    EXPECT_EQ(armoury.Slots().currentWeapon, 0);
    armoury.Tap(Action::NextWeapon, 0.5);
    EXPECT_EQ(armoury.Slots().currentWeapon, 1);
  }
}

TEST(PlayerWeapons, ASwitchEndsTheReloadAndTheNewGunMustBeReadiedFirst) {
  Armoury armoury(2);
  armoury.Tap(Action::Fire, 0.3);
  armoury.Tap(Action::Reload, 0.3);
  // From gun 2 the ring wraps to gun 1. The next press comes too early and leaves all 8 shells,
  // while gun 2 keeps 29 because its reload never finished.
  armoury.Tap(Action::NextWeapon, 0.4);
  armoury.Tap(Action::Fire, 0.4);
  EXPECT_EQ(armoury.Slots().Gun(1).bulletsLeft, 8);
  armoury.Tap(Action::Fire, 3);
  EXPECT_EQ(armoury.Slots().Gun(1).bulletsLeft, 7);
  EXPECT_EQ(armoury.Slots().Gun(2).bulletsLeft, 29);
}

TEST(PlayerWeapons, OnlyAGunWhoseSkinIsWonWearsIt) {
  Armoury armoury(1, {keys::ShotGunSkin});
  const auto wearsSkin = [](const WeaponBehavior& gun) {
    return gun.Body->material.texture == gun.Skin;
  };
  EXPECT_TRUE(wearsSkin(armoury.Slots().CurrentGun()));
  armoury.Tap(Action::NextWeapon, 0.5);
  EXPECT_FALSE(wearsSkin(armoury.Slots().CurrentGun()));
}

TEST(PlayerWeapons, AHunterCarriesTheChosenGunAndNoOther) {
  ShootingRange range(17);
  range.Tap(Action::NextWeapon);
  range.Pass(0.5);
  EXPECT_EQ(range.player.weapons->currentWeapon, 17);
}

}  // namespace
}  // namespace fern
