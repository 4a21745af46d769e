/*
 * Drives the main menu by tapping its labels: buying and browsing archers, the music switch, level
 * cards and the tutorial. Tap reports whether the button could be tapped, so a false result is
 * itself what several checks look for. Coins, the chosen archer and the sound setting go through
 * the store, which is how they reach the level that is entered next.
 */
#include "engine/audio/AudioSource.h"
#include "game/archery/Arrow.h"
#include "game/archery/legacy/MainMenuTD.h"
#include "support/LegacyGame.h"

namespace fern {
namespace {

// Lets the menu start, then gives the panel half a second to open. A failed ASSERT leaves only
// this helper, and the calling test goes on.
void OpenLevels(LegacyGame& game) {
  game.Frames(2);
  ASSERT_TRUE(game.Tap("PLAY"));
  game.Wait(0.5);
}

TEST(MainMenuTD, AnArcherMustBeBoughtBeforeHePlays) {
  LegacyGame game;
  // One coin short of the price of 100.
  store::SetInt(keys::Coins, 99);
  OpenLevels(game);
  // All three taps are tried only while each fails: the second level is locked, nobody stands left
  // of the first archer, and he is not for sale.
  EXPECT_FALSE(game.Tap("Level 2") || game.Tap("left") || game.Tap("BUY"));
  ASSERT_TRUE(game.Tap("right"));
  EXPECT_EQ(game.TextOf("Price label"), "100");
  // The button takes the tap, but the purchase is refused: the warning appears, the lock stays and
  // the 99 coins are kept.
  ASSERT_TRUE(game.Tap("BUY") && game.Tap("Level 1"));
  EXPECT_TRUE(Find("Character warning") && Find("Character lock"));
  game.Wait(2.5);
  EXPECT_FALSE(Find("Character warning"));
  EXPECT_EQ(scene::ActiveIndex(), 0);
  EXPECT_EQ(store::GetInt(keys::Coins), 99);

  store::SetInt(keys::Coins, 100);
  ASSERT_TRUE(game.Tap("BUY"));
  EXPECT_EQ(game.TextOf("Coins label"), "0");
  // Archers are numbered from 0, so one step to the right is number 1.
  EXPECT_EQ(store::GetInt(keys::Character(1)), 1);
  EXPECT_FALSE(Find("Character lock") || game.Tap("BUY"));
  ASSERT_TRUE(game.Leaves("Level 1", 1));
  EXPECT_EQ(game.Level().playerArcher->name, "Ember(Clone)");
}

TEST(MainMenuTD, BrowsesDescribesAndTurnsTheArchers) {
  LegacyGame game;
  OpenLevels(game);
  ASSERT_TRUE(game.Tap("Info") && game.Tap("right") && game.Tap("right"));
  game.Wait(0.5);
  // Number 2 is the last archer, and the level cards cannot be tapped while the description is
  // open.
  EXPECT_FALSE(game.Tap("right") || game.Tap("Level 1"));
  EXPECT_EQ(game.TextOf("Name text"), "Warden");
  // Browsing alone stores the choice, without a purchase.
  EXPECT_EQ(store::GetInt(keys::selectedCharacter), 2);
  EXPECT_TRUE(game.Tap("Levels"));

  const Ref<Object> archer = FindFirst<MainMenuTD>()->currentCharacter;
  const auto turnByDragFrom = [&](Vec2 pixel) {
    const float before = archer->EulerAngles().y;
    playtest::Finger finger(1);
    finger.PutAt(pixel);
    game.Frames(2);
    finger.MoveTo(pixel + Vec2(60, -20));
    game.Frames(2);
    finger.Lift();
    game.Frames(2);
    // DeltaAngle gives the signed turn across the wrap at 360: from 10 to 330 is -40, not 320.
    return DeltaAngle(before, archer->EulerAngles().y);
  };
  EXPECT_NEAR(turnByDragFrom({940, 400}), -40, 0.01F);
  // A drag that starts here, away from the archer, must not turn him.
  EXPECT_EQ(turnByDragFrom({640, 690}), 0);
  EXPECT_FALSE(FindFirst<Arrow>());
}

TEST(MainMenuTD, StartsSilentAndTheMusicSwitchHoldsInALevel) {
  LegacyGame game;
  game.Enter("Level 1");
  EXPECT_EQ(audio::MasterVolume(), 0);
  game.Load("Main menu");
  ASSERT_TRUE(game.Tap("Music"));
  EXPECT_EQ(audio::MasterVolume(), 1);
  EXPECT_EQ(store::GetInt(keys::audio), 1);
}

TEST(MainMenuTD, TintsTheCardOfASceneThatIsNotInTheBuild) {
  std::vector<SceneDefinition> scenes = content::LegacyBuildList();
  // Keeps only the menu and the first level, so the second card has no scene to load.
  scenes.resize(2);
  Stage stage({.buildList = scenes});
  // Opens the second level, so that its card is tinted for the missing scene and not for a lock.
  store::SetInt(keys::Level(1), 1);
  stage.Pass(2);
  const MainMenuTD& menu = *FindFirst<MainMenuTD>();
  EXPECT_NE(menu.levelButtons[0]->object.Get<Image>()->color, menu.nonExistingSceneButtonColor);
  EXPECT_EQ(menu.levelButtons[1]->object.Get<Image>()->color, menu.nonExistingSceneButtonColor);
  EXPECT_TRUE(menu.levelButtons[1]->interactable);
  menu.levelButtons[1]->Click();
  stage.Pass(2);
  EXPECT_EQ(scene::ActiveIndex(), 0);
}

TEST(MainMenuTD, TheTutorialEndsWithAHitOnItsTarget) {
  LegacyGame game;
  game.Enter("Tutorial");
  EXPECT_TRUE(Find("TapHint"));
  // A fixed aim that misses the target: the hint goes away, but the tutorial has to continue until
  // the disc is hit.
  game.bot.Shoot([] { return 30.0F; });
  game.Wait(7);
  EXPECT_FALSE(Find("TapHint"));
  ASSERT_EQ(scene::ActiveName(), "tutorial");
  game.bot.Shoot([&] { return game.bot.AimFor(Find("Disc")->Position(), {}); });
  EXPECT_TRUE(game.WaitUntil([] { return scene::ActiveIndex() == 0; }, 3));
}

}  // namespace
}  // namespace fern
