/*
 * Plays survival levels from entry to win, loss, skip or restart, and checks cash, opened levels,
 * badges and logged events. The tests steer a level by writing the static kill counters, the
 * health or the remaining time, then wait for the level to notice. Most outcomes are read from the
 * store, which lasts from one Enter to the next, so earlier steps of a test shape the later ones.
 * Several tests interrupt the wait between the deciding moment and its panel.
 */
#include "content/art/interface/Emblems.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/Os.h"
#include "engine/scene/World.h"
#include "game/menu/UIManager.h"
#include "game/services/online/FirebaseManager.h"
#include "support/Survival.h"

namespace fern {
namespace {

using Level = Survival::Level;

TEST(SurvivalLevel, TakesItsRowItsStartPointAndItsGroupOnly) {
  Survival game(12);
  const Level& level = *game.level;
  EXPECT_EQ(level.display.AnimalRemanText->text, "0 / 6");
  EXPECT_NEAR(level.TimeToSurvive, 250, 0.1);
  EXPECT_FLOAT_EQ(level.hitDamageHeadSet, 0.3F);
  const Object& start = *level.PlayerSpawnPosition.at(1);
  EXPECT_LT(Distance(level.Player->Position(), start.Position()), 0.1F);
  EXPECT_GT(glm::dot(Find("Main Camera")->Forward(), start.Forward()), 0.99F);
  // Levels count from 1 and their groups from 0, so level 12 shows group 11 alone.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(level.LevelServivalMode.at(i)->ActiveSelf(), i == 11);
  EXPECT_EQ(Survival::TimesLogged("Survival_Mode_Level_Start_12"), 1);

  // Level 0 is entered without a win or a loss being declared, even after time has passed.
  game.Enter(0);
  game.Wait(3);
  EXPECT_FALSE(game.IsLost() || game.IsWon());
}

TEST(SurvivalLevel, TheTutorialHoldsTheClockUntilOkAndGoesOnceTheLevelIsWon) {
  Survival game(1);
  game.Wait(3);
  // Three seconds have gone by and the clock still reads 100; after OK one second takes it to 99.
  EXPECT_NEAR(game.level->TimeToSurvive, 100, 0.1);
  ASSERT_TRUE(game.Tap("OK"));
  game.Wait(1);
  EXPECT_NEAR(game.level->TimeToSurvive, 99, 0.2);
  game.Win();
  game.Enter(1);
  EXPECT_FALSE(Find("TutorialPanel"));
  EXPECT_EQ(time::Scale(), 1);
}

TEST(SurvivalLevel, AWinPaysOnceOpensTheNextLevelAndIsLoggedEvenIfThePlayerLeavesAtOnce) {
  Survival game(2);
  game.Win();
  game.Wait(1);
  EXPECT_EQ(time::Scale(), 0);
  EXPECT_EQ(Survival::TimesLogged("Survival_Mode_Level_Completed_2"), 1);
  // Bringing the panel up again must not pay again: the cash stays at 80 until the video doubles
  // it.
  game.level->GamePanelSelect(panel::Complete);
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);
  EXPECT_EQ(store::GetInt(keys::PlayerLevel), 3);
  game.Watch("DOUBLE COINS");
  EXPECT_EQ(store::GetInt(keys::TotalCash), 160);

  game.Enter(5);
  game.Win();
  // Leaving comes straight after the win, before any wait for the panel, and the event still has
  // to be logged.
  game.level->Menu();
  ASSERT_TRUE(game.WaitUntil([] { return scene::ActiveName() == scenes::Menu; }));
  EXPECT_EQ(Survival::TimesLogged("Survival_Mode_Level_Completed_5"), 1);
}

TEST(SurvivalLevel, ABadgeComesWithAFirstWinAndWithEveryWinOfTheLastLevel) {
  // Each row gives the state before the win and then after it. Level 4 won while 4 is the highest
  // open shows badge 1, opens 5 and sets the step to 1; won with 9 open, it shows nothing and
  // changes nothing. Level 5 opens 6 without a badge.
  const struct {
    int level, open, step;
    int shown, openAfter, stepAfter;
  } cases[] = {{4, 4, 0, 1, 5, 1}, {4, 9, 3, 0, 9, 3},      {5, 5, 1, 0, 6, 1},
               {8, 8, 1, 3, 9, 1}, {20, 20, 9, 10, 20, 10}, {20, 21, 10, 10, 20, 10}};
  Survival game(0);
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("level {} with {} open", each.level, each.open));
    store::SetInt(keys::PlayerLevel, each.open);
    store::SetInt(keys::Xpimage, each.step);
    game.Enter(each.level);
    game.Win();
    const Object& badge = *game.level->LevelUpXpAnim;
    EXPECT_EQ(badge.ActiveInHierarchy(), each.shown > 0);
    EXPECT_TRUE(badge.Get<Image>()->sprite.texture == art::Badge(each.shown).texture);
    EXPECT_EQ(store::GetInt(keys::PlayerLevel), each.openAfter);
    EXPECT_EQ(store::GetInt(keys::Xpimage), each.stepAfter);
  }
}

TEST(SurvivalLevel, IsLostBelowTenHitPointsOrOutOfTimeAndMutedOnlyOnline) {
  Survival game(2);
  // One head shot pays 80, also when the level is lost.
  Level::HeadShots = Level::AnimalKilled = 1;
  game.Health() = 10;
  game.Frames(2);
  EXPECT_FALSE(game.IsLost());
  // Ten hit points are still enough, and nine lose the level.
  game.Health() = 9;
  game.Wait(2);
  EXPECT_TRUE(game.IsLost());
  EXPECT_EQ(audio::MasterVolume(), 0);
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);
  EXPECT_EQ(Survival::TimesLogged("Survival_Mode_Level_Failed_2"), 1);

  // The same loss offline leaves the master volume at 1, where the online one had set it to 0.
  Os::Get().online = false;
  game.Enter(2);
  game.level->TimeToSurvive = 0.3F;
  game.Wait(1);
  EXPECT_TRUE(game.IsLost());
  EXPECT_EQ(audio::MasterVolume(), 1);
  EXPECT_EQ(store::GetInt(keys::PlayerLevel), 1);
}

TEST(SurvivalLevel, TheLastKillAtTheLastMomentLosesButOpensTheNextLevel) {
  Survival game(5);
  // The time runs out before the win can be declared. The third kill has already opened level 6,
  // but the loss is what the player sees and no completion is logged.
  game.level->TimeToSurvive = 0.11F;
  Level::AnimalKilled = 3;
  game.Wait(3);
  EXPECT_TRUE(game.IsLost());
  EXPECT_FALSE(game.IsWon());
  EXPECT_EQ(store::GetInt(keys::PlayerLevel), 6);
  EXPECT_EQ(Survival::TimesLogged("Survival_Mode_Level_Completed_5"), 0);
}

TEST(SurvivalLevel, NextAndSkipLeadToTheNextLevelAndFromTheLastToTheMenu) {
  Survival game(4);
  // With this flag off, Next goes to the following level instead of the menu.
  FirebaseManager::Instance->NextToMenu = false;
  game.Win();
  game.level->Next();
  ASSERT_TRUE(game.WaitUntil([&] { return !game.level; }));
  game.Frames(2);
  EXPECT_EQ(Level::instance->PlayerLevel, 5);
  EXPECT_EQ(time::Scale(), 1);

  store::SetInt(keys::PlayerLevel, 20);
  game.Enter(20);
  game.Health() = 5;
  game.Watch("SKIP LEVEL");
  // Skipping the last level still stores 21, though there is no such level to load, so the menu
  // comes up.
  EXPECT_EQ(store::GetInt(keys::PlayerLevel), 21);
  EXPECT_TRUE(UIManager::survivalmode);
  EXPECT_TRUE(game.WaitUntil([] { return scene::ActiveName() == scenes::Menu; }));
}

TEST(SurvivalLevel, ASkinOfferStopsTimeUntilItIsDeclinedOrWon) {
  Survival game(3);
  game.Wait(2.5);
  EXPECT_EQ(time::Scale(), 0);
  ASSERT_TRUE(game.Tap("Close"));
  EXPECT_EQ(time::Scale(), 1);

  game.Enter(6, /*gun=*/1);
  game.Watch("GET SKIN");
  EXPECT_EQ(time::Scale(), 1);
  EXPECT_EQ(store::GetInt(keys::ShotGunSkin), 1);
  EXPECT_EQ(Survival::TimesLogged("ShotGun_Skin_Applied_Survival"), 1);
}

TEST(SurvivalLevel, TheLastKillSettlesItWhateverComesBeforeThePanel) {
  Survival game(2);
  Level::AnimalKilled = Level::BodyShots = 2;
  game.Frames(2);
  // The health falls and the program quits after the kills are noticed but before the panel shows.
  // The cash must be stored by then, and the later win must not add to it.
  game.Health() = 3;
  World::Get().Quit();
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);
  game.Wait(2);
  EXPECT_TRUE(game.IsWon());
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);
}

TEST(SurvivalLevel, ARestartGoesThroughEvenIfThePlayerDiesBehindTheLoadingPanel) {
  Survival game(2);
  ASSERT_TRUE(game.Tap("Pause"));
  ASSERT_TRUE(game.WaitUntil([&] { return game.Tap("RESTART"); }));
  // The loss is started by hand while the restart is loading. The old level must still go away,
  // with no failure logged.
  game.level->Start(game.level->GameOver());
  EXPECT_TRUE(game.WaitUntil([&] { return !game.level; }));
  EXPECT_EQ(Survival::TimesLogged("Survival_Mode_Level_Failed_2"), 0);
}

TEST(SurvivalLevel, ExperienceBeyondTheLastBadgeShowsTheLast) {
  Survival game(0);
  // 99 lies past the end of the badge images, so the index has to be held at the last one.
  store::SetInt(keys::XpCurrent, 99);
  game.Enter(2);
  EXPECT_TRUE(game.level->XplevelImage->sprite.texture == game.level->XpImages.back().texture);
}

}  // namespace
}  // namespace fern
