/*
 * Plays archery levels from start to end and checks what decides them, what they pay and where
 * they lead. Siege begins a level, creatures are killed by the bot or directly, and the results
 * are read from the panels and from the stored cash and progress. Tests often set the time or the
 * number of enemies by hand to bring the end closer, then wait through the delay before the panel.
 * Amounts add up across levels within one test, since they share the same store.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/archery/SpawnPaths.h"
#include "game/menu/UIManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/Scenes.h"
#include "support/Siege.h"

namespace fern {
namespace {

using testing::ElementsAre;

// Asks the whole hierarchy, so a panel that is itself on but lies below a hidden parent does not
// count as shown.
bool Shown(Ref<Object> panel) { return panel->ActiveInHierarchy(); }

// The kill comes first so that there are 80 points at stake when the clock is set to nothing. The
// level needs more than one enemy, or the kill would win it.
void LoseAfterOneHeadShot(Siege& siege) {
  siege.Kill(siege.Creature());
  Siege::Level().TotalTime = 0;
  siege.Wait(5.2);
}

void WinWithOneHeadShot(Siege& siege) {
  // Set before the kill, which makes this creature the last one and its death the win.
  Siege::Level().NumberOfEnemies = 1;
  siege.Kill(siege.Creature());
  siege.Wait(2.1);
}

TEST(ArcheryLevel, TheTutorialLeadsToALevelThatTheBotWins) {
  Siege siege(2, true);
  EXPECT_EQ(Play(siege), playtest::Outcome::Won);
  const TDManager& level = Siege::Level();
  EXPECT_EQ(store::GetInt(keys::Tutorial), 1);
  EXPECT_LT(level.FireArrowsLeft, 3);
  EXPECT_LT(level.FreezArrowsLeft, 3);
  // The stored cash equals this level's score alone, so the tutorial before it paid nothing.
  EXPECT_EQ(store::GetInt(keys::TotalCash), level.Score);
  // These two hold points rather than numbers of shots, which is why they add up to the score.
  EXPECT_EQ(store::GetInt(keys::HeadShots) + store::GetInt(keys::BodyShots), level.Score);
  EXPECT_EQ(store::GetInt(keys::TotalXP), 10);
  // Progress names the next level to play: winning level 2 stores 3.
  EXPECT_EQ(store::GetInt(keys::Xp), 3);
  for (const char* event : {"Start_0", "Start_2", "Completed_2"}) {
    EXPECT_EQ(Siege::TimesLogged(std::string("Archery_Mode_Level_") + event), 1) << event;
  }
}

TEST(ArcheryLevel, TheTutorialsCreatureHaltsOnItsPathAndNothingEnds) {
  Siege siege(1, true);
  TDDinoAI& dino = siege.Creature();
  siege.Wait(40);
  EXPECT_EQ(dino.object.name, "Triceratops(Clone)");
  // Still far from the tower after 40 seconds, so it has stopped on the way and cannot bite.
  EXPECT_GT(Length(dino.object.Position()), 20);
  EXPECT_FALSE(Shown(Siege::Level().TopPanel) || Shown(Siege::Level().LevelFailedPanel));

  siege.Hit(dino, tags::AttackBody);
  // In the tutorial even an arrow to the body takes the damage of a head shot.
  EXPECT_EQ(dino.CurrentHealth, 220 - dino.HeadDamage);
  EXPECT_TRUE(Shown(Siege::Level().BodyShotImage));
  siege.Wait(1);
  EXPECT_TRUE(dino.Anim->IsPlaying("Idle"));
  // The way on opens only after the creature's death, not after a hit.
  EXPECT_FALSE(siege.Tap("CONTINUE"));
}

TEST(ArcheryLevel, DoingNothingBringsTheTowerDownAndLeavingPaysOnce) {
  Siege siege(1);
  TDManager& level = Siege::Level();
  siege.Kill(siege.Creature());
  ASSERT_TRUE(siege.WaitUntil([&] { return level.Dead; }, 90));
  const Ref<Object> raider = siege.Creature().object;
  const float near = Length(raider->Position());
  // The tower and the archer are already gone, but the panel is still to come, so the top panel
  // must be there until then.
  siege.Wait(4.8);
  EXPECT_EQ(level.TimeText->text, "0 : 0");
  EXPECT_FALSE(level.Tower || level.PlayerArcher || Shown(level.LevelFailedPanel));
  EXPECT_TRUE(Shown(level.TopPanel));
  siege.Wait(4);
  EXPECT_EQ(level.FailedPanelScore->text, "80");
  EXPECT_TRUE(Shown(level.LevelFailedPanel));
  EXPECT_FALSE(Shown(level.TopPanel));
  EXPECT_EQ(Siege::TimesLogged("Archery_Mode_Level_Failed_1"), 1);
  // With the tower down the raider turns away; it ends up more than 3 units further off than at
  // the fall.
  EXPECT_GT(Length(raider->Position()), near + 3);
  // Nothing is paid while the panel is open. Leaving by RESTART pays the 80, and progress stays at
  // 1.
  EXPECT_EQ(store::GetInt(keys::TotalCash), 0);

  ASSERT_TRUE(siege.Tap("RESTART"));
  siege.Wait(4);
  EXPECT_FALSE(Siege::Level().Dead);
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);
  EXPECT_EQ(store::GetInt(keys::Xp), 1);
}

TEST(ArcheryLevel, TwoLastKillsAtOnceWithNoTimeToSpareWinAndOnlyWin) {
  Siege siege(3);
  TDManager& level = Siege::Level();
  siege.Creature();
  level.dinoSpawner->SpawnDinoOnPath1();
  // Two creatures die against a count of one, so the text below shows that it stops at 0 and does
  // not go negative.
  level.NumberOfEnemies = 1;
  // The time runs out while the win is still waiting for its panel, and must not turn it into a
  // loss.
  level.TotalTime = 0.1F;
  ForEachLive<TDDinoAI>([](TDDinoAI& dino) { dino.CurrentHealth = 0; });
  siege.Wait(1.9);
  EXPECT_FALSE(Shown(level.LevelCompletePanel));
  // Bites that would otherwise bring the tower down come after the level is won and change
  // nothing.
  for (int bite = 0; bite < 20; ++bite) level.HealthBarController();
  siege.Wait(10);
  EXPECT_EQ(level.KilledText->text, "0  /  14");
  EXPECT_TRUE(Shown(level.LevelCompletePanel));
  EXPECT_FALSE(Shown(level.TopPanel) || Shown(level.NormalArrow));
  EXPECT_FALSE(level.Dead || Shown(level.LevelFailedPanel) || FindFirst<TDDinoAI>());
  // Paid once, although there were two last kills.
  EXPECT_EQ(store::GetInt(keys::TotalXP), 10);
}

TEST(ArcheryLevel, AKillAfterTheTimeIsUpDoesNotWin) {
  Siege siege(3);
  siege.Creature();
  Siege::Level().TotalTime = 0.01F;
  siege.Frames(2);
  // Called for its kill only: the level was decided when the clock ran out, so the last enemy no
  // longer counts.
  WinWithOneHeadShot(siege);
  siege.Wait(4);
  EXPECT_TRUE(Shown(Siege::Level().LevelFailedPanel));
  EXPECT_FALSE(Shown(Siege::Level().LevelCompletePanel));
  EXPECT_EQ(store::GetInt(keys::Xp), 1);
}

TEST(ArcheryLevel, PauseStopsTheClockAndLeavingFromItPaysNothing) {
  Siege siege(4);
  EXPECT_FALSE(Siege::Level().FireArrowButton->interactable);
  siege.Kill(siege.Creature());
  ASSERT_TRUE(siege.Tap("Pause"));
  const std::string clock = Siege::Level().TimeText->text;
  EXPECT_EQ(clock, "3  :  58");
  // Time passes for the test but not for the level, so the text has to stay the same.
  siege.Wait(3);
  EXPECT_EQ(Siege::Level().TimeText->text, clock);
  ASSERT_TRUE(siege.Tap("MENU"));
  EXPECT_TRUE(siege.WaitUntil([] { return scene::ActiveName() == scenes::Menu; }));
  // The 80 points of the kill are dropped when the level is left undecided.
  EXPECT_EQ(store::GetInt(keys::TotalCash), 0);
}

TEST(ArcheryLevel, NextGoesOnAndNeverLowersProgressUntilTheLastLevelLeadsToTheMenu) {
  Siege siege(19);
  store::SetInt(keys::Xp, 20);
  for (const int number : {19, 20}) {
    ASSERT_EQ(Siege::Level().PlayerXPLevel, number);
    WinWithOneHeadShot(siege);
    // By the rule of one above the level won, level 20 would store 21, yet progress stays at 20.
    EXPECT_EQ(store::GetInt(keys::Xp), 20);
    FirebaseManager::Instance->NextToMenu = false;
    Siege::Level().NextButtonfn();
    // Only after the last level does Next set this flag, on the way to the menu.
    EXPECT_EQ(UIManager::archerymode, number == 20);
    siege.Wait(3);
  }
  EXPECT_EQ(scene::ActiveName(), scenes::Menu);
}

TEST(ArcheryLevel, VideosDoubleTheCoinsRemoveTheAdsAndSkipALostLevelWithItsCoins) {
  Siege siege(5);
  TDManager& level = Siege::Level();
  WinWithOneHeadShot(siege);
  siege.Watch("DOUBLE COINS");
  siege.Wait(3.2);
  EXPECT_EQ(store::GetInt(keys::TotalCash), 160);
  EXPECT_EQ(level.CompletePanelScore->text, "160");
  // The offer can be taken once, so 80 becomes 160 and no more.
  EXPECT_FALSE(siege.Tap("DOUBLE COINS"));

  ASSERT_TRUE(siege.Tap("NO ADS"));
  for (int video = 0; video < 5; ++video) siege.Watch("WATCH");
  // The fifth video opens the success panel and leaves the counter at its last text.
  EXPECT_EQ(level.offers.noOfAdsLeft->text, "4/5");
  EXPECT_TRUE(AdsManager::isAdsRemovedByReward && Shown(level.offers.successPanel));

  siege.Begin(6);
  LoseAfterOneHeadShot(siege);
  siege.Watch("SKIP LEVEL");
  EXPECT_EQ(store::GetInt(keys::Xp), 7);
  // The 160 from before and the 80 of the lost level. Skipping also moves progress from 6 to 7, as
  // a win would.
  EXPECT_EQ(store::GetInt(keys::TotalCash), 240);
  EXPECT_TRUE(siege.WaitUntil([] { return scene::ActiveName() == scenes::Menu; }));
}

TEST(ArcheryLevel, ADecidedLevelCannotBePausedAndQuittingKeepsWhatItEarned) {
  Siege siege(2);
  LoseAfterOneHeadShot(siege);
  // Quitting on the lost level's panel pays the 80 just as a button would.
  World::Get().Quit();
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);

  siege.Begin(2);
  Siege::Level().NumberOfEnemies = 1;
  siege.Kill(siege.Creature());
  EXPECT_FALSE(siege.Tap("Pause"));
  // Comes before the panel opens, yet the win is already stored. The level then plays on, and 160
  // in the end means that its 80 were paid only once.
  World::Get().Quit();
  EXPECT_EQ(store::GetInt(keys::Xp), 3);
  siege.Wait(3);
  EXPECT_EQ(store::GetInt(keys::TotalCash), 160);
}

TEST(ArcheryLevel, TwoFingersOnNextGoOnByOneLevel) {
  Siege siege(2);
  FirebaseManager::Instance->NextToMenu = false;
  WinWithOneHeadShot(siege);
  // No frame runs between the two calls, as with two fingers at once. The second must do nothing,
  // or level 4 would be chosen.
  for (int finger = 0; finger < 2; ++finger) Siege::Level().NextButtonfn();
  EXPECT_EQ(store::GetInt(keys::ArcherSelectLevel), 3);
}

TEST(ArcheryLevel, TheTutorialCannotBePausedBehindItsClosingCurtain) {
  Siege siege(1, true);
  siege.Wait(3);
  siege.Kill(siege.Creature());
  // The condition does the tapping itself and holds as soon as the button can be reached, so the
  // button is pressed once.
  ASSERT_TRUE(siege.WaitUntil([&] { return siege.Tap("CONTINUE"); }));
  siege.TapAt({900, 300});
  EXPECT_FALSE(siege.Tap("Pause"));
}

TEST(ArcheryLevel, AnUnknownArcherInTheSaveGivesWayToTheFirst) {
  Siege siege(1);
  store::SetInt(keys::selectedCharacter, 50);
  // The level is begun again because the first one started before the odd choice was stored.
  siege.Begin(1);
  EXPECT_EQ(Siege::Level().PlayerArcher->name, "Ranger(Clone)");
  // The level must still be able to end with the archer put in his place.
  Siege::Level().HealthSlider->SetValue(0);
  EXPECT_TRUE(siege.WaitUntil([] { return Shown(Siege::Level().LevelFailedPanel); }));
}

TEST(ArcheryLevel, AnUnknownLevelNeitherBeginsNorEnds) {
  Siege siege(21);
  siege.Wait(10);
  EXPECT_FALSE(FindFirst<TDDinoAI>() || Shown(Siege::Level().LevelFailedPanel));
  EXPECT_TRUE(siege.Tap("Pause"));
}

TEST(ArcherySpawning, EachKillBringsTheNextOnItsPathAndTurnsTheArcherToIt) {
  Siege siege(1);
  const TDDinoSpawner& spawner = *Siege::Level().dinoSpawner;
  std::vector<int> paths;
  while (Siege::Level().NumberOfEnemies > 0) {
    TDDinoAI& dino = siege.Creature();
    siege.Wait(1.5);
    // Spawners count from 0, paths from 1.
    paths.push_back(dino.spawnerIndex + 1);
    // The tower stands at the origin, so a creature's position is also the direction to it.
    EXPECT_TRUE(Near(Siege::Level().object.Right(), Normalized(dino.object.Position()), 0.02F));
    EXPECT_TRUE(Shown(spawner.Warnings[dino.spawnerIndex]));
    EXPECT_TRUE(Shown(Siege::Level().DinoImages->Child(spawner.DinoNum)));
    siege.Kill(dino);
  }
  EXPECT_THAT(paths, ElementsAre(2, 1, 2, 2, 1, 1, 3, 2, 2, 2));
}

TEST(ArcherySpawning, OnlyLevelsTenToFifteenHaveADoubleSpawnAndOnlyOne) {
  Siege siege(10);
  for (int number = 1; const PlayerLevelsItem& row : Siege::Level().LevelsData) {
    int spawned = 1;
    // Counts what a whole level would spawn without playing it: one creature at the start, then
    // whatever each kill brings with that many enemies left. The total matches the number of
    // enemies, or exceeds it by one where a pair comes.
    for (int left = row.NumberOfEnemy - 1; left >= 0; --left)
      spawned += std::ssize(SpawnPaths(number, left));
    EXPECT_EQ(spawned - row.NumberOfEnemy, number >= 10 && number <= 15) << number;
    ++number;
  }
  siege.Kill(siege.Creature());
  // Long enough for the dead creature to be removed, so the two found are both new.
  siege.Wait(3.2);
  EXPECT_EQ(FindAll<TDDinoAI>().size(), 2U);
  EXPECT_EQ(Siege::Level().dinoSpawner->CurrentPath, 3);
}

}  // namespace
}  // namespace fern
