/*
 * Checks the two ammo texts after each change to the counter, drawing a frame before every look.
 */
#include "engine/ui/Text.h"
#include "kit/AmmoText.h"
#include "support/Stage.h"

namespace fern {
namespace {

TEST(AmmoText, FollowsTheGunAndShowsAgainWhenSwitchedBackOn) {
  Stage stage;
  AmmoText& ammo = NewObject("Ammo").Add<AmmoText>();
  ammo.magazineText = NewObject("Magazine").Add<Text>();
  ammo.reserveText = NewObject("Reserve").Add<Text>();
  auto shown = [&] {
    stage.Frames();
    return ammo.magazineText->text + "|" + ammo.reserveText->text;
  };

  ammo.magazine = 30;
  ammo.reserve = 90;
  EXPECT_EQ(shown(), "30|/ 90");
  ammo.magazine = 29;
  EXPECT_EQ(shown(), "29|/ 90");
  ammo.showMags = false;
  // Without magazines the reserve of 90 moves into the magazine text and the reserve text goes
  // empty.
  EXPECT_EQ(shown(), "90|");
  ammo.offset = {0, -2};
  EXPECT_EQ(shown(), "|");
  ammo.offset = {};
  EXPECT_EQ(shown(), "90|");

  ammo.SetEnabled(false);
  EXPECT_EQ(shown(), "|");
  // The count hasn't changed meanwhile, so the text must return without a new value.
  ammo.SetEnabled(true);
  EXPECT_EQ(shown(), "90|");
}

}  // namespace
}  // namespace fern
