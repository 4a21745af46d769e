/*
 * Plays whole levels and single moments of them: victory, defeat, pausing, the archer's aim,
 * special arrows, introductions of new enemies and the kill camera. Level() gives the state of the
 * round, such as coins and its end, and Rig() the archer's side with the wave and its spawn
 * points. Tests that need certain walkers enter a quiet level and bring them in themselves. Pause,
 * popup, kill camera and end screen all change the one global time scale, so many checks make sure
 * that it is back at 1.
 */
#include "engine/render/Camera.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/legacy/NewEnemyPopup.h"
#include "support/LegacyGame.h"

namespace fern {
namespace {

using enum art::WalkerKind;
using playtest::Outcome;

TEST(LegacyLevel, WinningPaysOnceAndOpensTheNextAllTheWayToTheRange) {
  LegacyGame game;
  EnterLegacyLevel(game, "Level 1");
  EXPECT_EQ(game.TextOf("spawned enemies label"), "8 / 8");
  ASSERT_EQ(Play(game), Outcome::Won);
  game.Wait(2);
  EXPECT_EQ(game.TextOf("spawned enemies label"), "0 / 8");
  EXPECT_EQ(game.TextOf("Coins text"), "110");
  EXPECT_EQ(store::GetInt(keys::Coins), 110);
  EXPECT_EQ(time::Scale(), 0);
  // Winning the first level does not mark the second as won. That mark appears only after the
  // second victory below.
  EXPECT_FALSE(store::Has(keys::Level(2)));

  ASSERT_TRUE(game.Leaves("MENU", 0));
  EXPECT_EQ(game.TextOf("Coins label"), "110");
  EnterLegacyLevel(game, "Level 2");
  ASSERT_EQ(Play(game), Outcome::Won);
  // The second win adds its 270 to the stored 110, which makes 380.
  EXPECT_EQ(store::GetInt(keys::Coins), 110 + 270);
  EXPECT_EQ(store::GetInt(keys::Level(2)), 1);
  EXPECT_TRUE(game.Leaves("NEXT", 3));
}

TEST(LegacyLevel, TheFirstWalkerAtTheTowerLosesItButTheCoinsAreKept) {
  LegacyGame game;
  EnterLegacyLevel(game, "Level 1");
  // With two walkers out, shooting one earns 10 coins and still leaves another to reach the tower.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Level().spawnedEnemies == 2; }));
  game.Shoot(game.Rig().targetEnemy, "chest");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Level().gameEnded; }, 20));
  game.Frames();
  EXPECT_FALSE(game.Level().tower || game.Level().playerArcher || FindFirst<NewEnemyPopup>());
  EXPECT_TRUE(Find("TowerFractured(Clone)"));
  // The result is ignored on purpose: whether or not the button takes the tap, time must keep
  // running after the defeat.
  game.Tap("Pause button");
  EXPECT_EQ(time::Scale(), 1);

  ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Find("Defeat")); }));
  game.Wait(0.4);
  EXPECT_FALSE(game.Tap("RETRY")) << "leaving now would lose the coins";
  EXPECT_EQ(Play(game), Outcome::Lost);
  EXPECT_EQ(store::GetInt(keys::Coins), 10);
  EXPECT_FALSE(store::Has(keys::Level(1)));
  EXPECT_TRUE(game.Leaves("RETRY", 1));
  EXPECT_EQ(time::Scale(), 1);
}

TEST(LegacyLevel, TheLastDeathDoesNotTurnADefeatIntoAVictory) {
  LegacyGame game;
  game.EnterQuiet();
  // A wave of one, so this walker's death is also the last of the wave and would otherwise count
  // as a victory.
  game.Rig().enemies.resize(1);
  const Ref<Enemy> walker = game.Bring(Runner, 5);
  ASSERT_TRUE(game.Level().gameEnded);
  // Dying twice must pay once: the coins end at 10, not 20.
  walker->die();
  walker->die();
  EXPECT_EQ(Play(game), Outcome::Lost);
  EXPECT_EQ(store::GetInt(keys::Coins), 10);
}

TEST(LegacyLevel, PausingStopsTheWalkersAndLeavingSurvivesALastMomentEnd) {
  LegacyGame game;
  game.EnterQuiet();
  // Again a wave of one, so that its death below would win the level just while the menu is being
  // loaded.
  game.Rig().enemies.resize(1);
  const Ref<Enemy> walker = game.Bring(Runner, 30);
  ASSERT_TRUE(game.Tap("Pause button"));
  const Vec3 place = walker->object.Position();
  game.Wait(1);
  EXPECT_EQ(walker->object.Position(), place);
  ASSERT_TRUE(game.Tap("RESUME"));
  EXPECT_NE(walker->object.Position(), place);

  ASSERT_TRUE(game.Tap("Pause button") && game.Tap("MENU"));
  walker->die();
  EXPECT_TRUE(game.WaitUntil([] { return scene::ActiveIndex() == 0; }, 2));
  EXPECT_EQ(time::Scale(), 1);
}

TEST(LegacyLevel, TheArcherFacesTheNearestWalkerThatStillMoves) {
  LegacyGame game;
  game.EnterQuiet();
  // The two walkers use spawn points 1 and 2.
  const Ref<Enemy> far = game.Bring(Brute, 40, 0, 1);
  const Ref<Enemy> near = game.Bring(Brute, 30, 1, 2);
  const auto faces = [&](const Enemy& walker) {
    game.Wait(1.5);
    // The archer stands side-on to his target, so his right axis, not his forward one, points
    // against the walker's way.
    return Near(game.Rig().object.Right(), -walker.object.Forward(), 0.02F) &&
           game.Rig().spawnpoints[walker.spawnPoint].warning->ActiveSelf() &&
           !game.Rig().spawnpoints[3 - walker.spawnPoint].warning->ActiveSelf();
  };
  EXPECT_TRUE(faces(*near));
  near->freeze = true;
  EXPECT_TRUE(faces(*far));
  // With both walkers frozen none is moving, and the nearest is faced again.
  far->freeze = true;
  EXPECT_TRUE(faces(*near));
}

TEST(LegacyLevel, ASpecialArrowChargesOnceAndIsChosenForOneShot) {
  LegacyGame game;
  game.EnterQuiet();
  const auto onTheBow = [] { return FindFirst<PlayerArcher>()->arrow.name; };
  EXPECT_FALSE(game.bot.Choose(game.bot.Ice));
  game.Wait(10);
  // Ten seconds charge the ice arrow but not yet the fire arrow.
  EXPECT_FALSE(game.bot.Choose(game.bot.Fire));
  ASSERT_TRUE(game.bot.Choose(game.bot.Ice));
  EXPECT_EQ(onTheBow(), "IceArrow");
  EXPECT_TRUE(Find("1/deselect icon"));
  // Choosing the arrow that is already chosen puts it back, and the bow returns to the plain one.
  ASSERT_TRUE(game.bot.Choose(game.bot.Ice));
  EXPECT_EQ(onTheBow(), "Arrow");

  ASSERT_TRUE(game.bot.Choose(game.bot.Ice));
  game.bot.Shoot([] { return 10.0F; });
  EXPECT_TRUE(Find("IceArrow(Clone)"));
  EXPECT_EQ(onTheBow(), "Arrow");
  EXPECT_FALSE(Find("1/deselect icon"));
  // The shot used up the choice but not the charge, so ice can be chosen again without another
  // wait.
  EXPECT_TRUE(game.bot.Choose(game.bot.Ice));
}

TEST(LegacyLevel, ANewEnemyIsIntroducedWhileTimeStandsStill) {
  LegacyGame game;
  game.Enter("Level 1");
  EXPECT_FALSE(game.Tap("GOT IT"));
  // The condition does the tapping itself, so the popup is opened as soon as it can be tapped.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Tap("New enemy(Clone)"); }));
  // Time stops about a second after the popup is opened, not at the tap.
  game.Wait(1.1);
  EXPECT_EQ(time::Scale(), 0);
  EXPECT_FALSE(FindFirst<NewEnemyPopup>());
  EXPECT_EQ(game.TextOf("name"), "Goblin");
  EXPECT_EQ(game.TextOf("stats"),
            "- Lives: 2\n\n- Run Speed: 3.5\n\n- Walk Speed: 2\n\n- Coins: 10");
  ASSERT_TRUE(game.Tap("GOT IT"));
  EXPECT_EQ(time::Scale(), 1);

  // Closed within its first second, it must not stop the game afterwards.
  game.Rig().Spawn(3);
  game.Wait(0.4);
  ASSERT_TRUE(game.Tap("New enemy(Clone)"));
  game.Wait(0.3);
  ASSERT_TRUE(game.Tap("GOT IT"));
  // The card was closed about 0.3 seconds after it opened. This wait passes the one-second mark,
  // where a stop still pending would set the scale to 0.
  game.Wait(1);
  EXPECT_EQ(time::Scale(), 1);
}

TEST(LegacyLevel, AHeadShotKillPlaysTheKillCameraUntilItEndsOrIsSkipped) {
  LegacyGame game;
  game.EnterQuiet();
  // Set this high so that the test does not depend on luck.
  game.Level().data->killCamChance = 2;
  const Object& camera = Camera::Main()->object;
  const Vec3 home = camera.LocalPosition();
  // The first round lets the kill camera run out, the second ends it with a tap. Both must restore
  // the time scale, the camera's place and the interface.
  for (const bool skips : {false, true}) {
    game.Shoot(game.Bring(Runner, 25), "head_end");
    game.Wait(1);
    EXPECT_EQ(time::Scale(), game.Level().data->killCamTimescale);
    // The last ragdoll is the new one, since the body of the first round may still be lying there.
    EXPECT_LT(Distance(camera.Position(), FindAll<Ragdoll>().back()->head->Position()), 8);
    EXPECT_TRUE(Find("Skip text") && !Find("Game interface"));
    game.Rig().Spawn(3).die();  // Its button goes into the hidden interface.
    skips ? game.TapAt({640, 360}) : game.Wait(1.6);
    EXPECT_EQ(time::Scale(), 1);
    EXPECT_TRUE(Near(camera.LocalPosition(), home));
    EXPECT_TRUE(!Find("Skip text") && Find("Game interface"));
  }
  // Places in the wave count from 0, so this is the last one.
  game.Shoot(game.Bring(Runner, 25, Manager::enemyCount - 1), "head_end");
  EXPECT_EQ(time::Scale(), 1) << "not for the last of the wave";
}

TEST(LegacyLevel, RunsToItsEndWithoutAnArcher) {
  LegacyGame game;
  game.Frames(2);
  // No archer has this number. It is stored after the menu has started and just before the level
  // is loaded, so the level begins without one.
  store::SetInt(keys::selectedCharacter, 7);
  game.Load("Level 1");
  game.Wait(10.1);
  EXPECT_TRUE(game.bot.Choose(game.bot.Ice));
  // The ice button still takes the tap, but with nobody to hold the arrow nothing is selected.
  EXPECT_EQ(game.Level().selectedArrow, -1);
  EXPECT_TRUE(game.WaitUntil([] { return Find("Coins text") && Find("Defeat"); }));
}

}  // namespace
}  // namespace fern
