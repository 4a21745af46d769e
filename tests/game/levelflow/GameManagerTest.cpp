/*
 * Plays hunting levels in one Hunt scene and checks spawning, the mission start, payment, winning,
 * losing, pausing and moving on. Enter sets up a level, and a test that asks for one that is not
 * started can look at it before the clock runs. Kills and the remaining time are static in
 * GameManager, so tests can set them directly and let the level react during the next wait. Levels
 * opened are read from store keys that end in the level's number.
 */
#include "game/combat/killcam/FireBullet.h"
#include "game/levelflow/ClockText.h"
#include "game/menu/UIManager.h"
#include "game/menu/VolumeControl.h"
#include "game/services/LevelUpAudioHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "support/Hunt.h"

namespace fern {
namespace {

using testing::Contains;
using testing::SizeIs;

TEST(ClockText, RoundsTheSecondsHalfToEvenAndCarriesIntoTheMinute) {
  // 119.6 rounds to 120 seconds before it is split, so it gives 2 : 0 and not 1 : 60. Of the two
  // halves, 125.5 goes up to 126 and 124.5 down to 124. A negative time shows as zero.
  EXPECT_EQ(ClockText(119.6F), "2 : 0");
  EXPECT_EQ(ClockText(-0.6F), "0 : 0");
  EXPECT_EQ(ClockText(90), "1 : 30");
  EXPECT_EQ(ClockText(125.5F), "2 : 6");
  EXPECT_EQ(ClockText(124.5F, "  :  "), "2  :  4");
}

TEST(HuntingLevel, ShowsOneCreatureAndHoldsTheRestOfItsRowBack) {
  struct Case {
    int level;
    size_t targets, others;
    float seconds, headShare;
    bool crows;
  };
  Hunt hunt;
  for (const Case& each : {Case{1, 1, 0, 90, 1, false}, Case{4, 3, 1, 120, 1, false},
                           Case{5, 3, 2, 130, 0.5F, false}, Case{7, 2, 2, 170, 0.45F, false},
                           Case{10, 2, 2, 230, 0.35F, true}, Case{20, 2, 2, 500, 0.01F, false}}) {
    SCOPED_TRACE(each.level);
    hunt.Enter({.level = each.level, .started = false});
    // One creature can be seen, while the counts below include the hidden ones as well.
    ASSERT_THAT(FindAll<AttackingAI>(), SizeIs(1));
    EXPECT_EQ(Hunt::Living().at(0)->hitDamageHead, each.headShare);
    EXPECT_THAT(Hunt::Living(true, Hidden::Include), SizeIs(each.targets));
    EXPECT_THAT(Hunt::Living(false, Hidden::Include), SizeIs(each.others));
    EXPECT_EQ(GameManager::Timer, each.seconds);
    EXPECT_EQ(hunt.level->Crow->ActiveSelf(), each.crows);
  }
}

TEST(HuntingLevel, NothingRunsUntilTheMissionIsTypedAndStarted) {
  // The creature asked for as Wolf appears in the mission text and in the log as Velociraptor.
  Hunt hunt({.creature = "Wolf", .level = 5, .started = false});
  const Object& first = Hunt::Living().at(0)->object;
  const Vec3 place = first.Position();
  hunt.Wait(5);
  // After five seconds START cannot be pressed yet, and Pause does not work before the start
  // either.
  EXPECT_FALSE(hunt.Tap("START"));
  EXPECT_FALSE(hunt.Tap("Pause"));
  hunt.Wait(2);
  EXPECT_THAT(ui::VisibleTexts(), Contains("Kill 3 mad killer Velociraptor"));
  EXPECT_LT(Distance(first.Position(), place), 0.1F);
  EXPECT_EQ(GameManager::Timer, 130);

  hunt.PressStart();
  // Eleven seconds take 130 down to 119, shown as 1 : 59. The five creatures are the 3 targets and
  // 2 others of this level.
  hunt.Wait(11);
  EXPECT_THAT(FindAll<AttackingAI>(), SizeIs(5));
  EXPECT_THAT(ui::VisibleTexts(), testing::IsSupersetOf({"0 / 3", "1 : 59"}));
  EXPECT_FALSE(hunt.level->objectivePanel->ActiveSelf());
  EXPECT_EQ(Hunt::TimesLogged("Free_Mode_Velociraptor_SV_IP_MX SHP_Level_Start_5"), 1);
}

TEST(HuntingLevel, TargetsTakeFreePointsWhileThereAreAnyAndThenShare) {
  Hunt hunt({.level = 3, .started = false});
  HuntingGround& ground = hunt.level->ground;
  const auto taken = [&] {
    return std::ranges::count_if(ground.First_SpawnPoints,
                                 [](Ref<Object> point) { return point->ChildCount() > 0; });
  };
  // Entering level 3 has already placed its 3 targets, so this call makes 6 points taken. The next
  // call must place 3 more, 9 in all, even if it finds too few free points.
  ground.SpawnFirstCreatures(HuntingLevels[2]);
  EXPECT_EQ(taken(), 6);
  ground.SpawnFirstCreatures(HuntingLevels[2]);
  EXPECT_THAT(Hunt::Living(true, Hidden::Include), SizeIs(9));
}

TEST(HuntingLevel, EverySecondKillBringsAWaveOfNoMoreThanAreLeft) {
  Hunt hunt({.level = 8});
  // Two are alive at first. The second kill calls in the one that is left, and the third ends the
  // row. None of these adds to AnimalKilled, since they are not targets.
  for (const size_t alive : {1, 1, 0}) {
    hunt.Kill(HitZone::Body, /*target=*/false);
    EXPECT_THAT(Hunt::Living(false), SizeIs(alive));
  }
  EXPECT_EQ(GameManager::AnimalKilled, 0);
  // Five targets come as 2, 2 and 1. After the second kill a wave of two arrives, and after the
  // fourth only one is left to send.
  for (const size_t alive : {1, 2, 1, 1, 0}) {
    hunt.Kill();
    EXPECT_THAT(Hunt::Living(), SizeIs(alive));
  }
}

TEST(HuntingLevel, AWinPaysForKillsOnlyAndOpensTheNextLevel) {
  Hunt hunt({.creature = "Lion", .level = 5});
  // A wound to the head does not pay. The 240 is 80 for each of the two head kills, the second of
  // which was no target, and 40 for each of the two targets that Win finishes off.
  Hunt::Hit(*Hunt::Living().at(0), HitZone::Head, 0.5F);
  hunt.Kill(HitZone::Head);
  hunt.Kill(HitZone::Head, /*target=*/false);
  hunt.Win();
  hunt.level->GamePanelSelect(panel::Complete);
  EXPECT_EQ(store::GetInt(keys::TotalCash), 240);
  EXPECT_THAT(ui::VisibleTexts(), Contains("240"));
  EXPECT_EQ(store::GetInt("LNL6"), 1);
  EXPECT_EQ(Hunt::TimesLogged("Free_Mode_Triceraptor_Level_Completed_5"), 1);
  EXPECT_EQ(time::Scale(), 0);
}

TEST(HuntingLevel, AWinCountsInTheLastSecondAndWithAKillTooMany) {
  Hunt hunt;
  // Half a second is left and the count is one above the single target, yet the level must still
  // be won.
  GameManager::Timer = 0.5F;
  GameManager::AnimalKilled = 2;
  hunt.Wait(4);
  EXPECT_TRUE(hunt.level->panels.CompletePanel->ActiveSelf());
  EXPECT_EQ(store::GetInt("BORL2"), 1);
}

TEST(HuntingLevel, PaysForKillsOnceEvenWhenLost) {
  Hunt hunt({.level = 2});
  hunt.Kill(HitZone::Head);
  hunt.RunOutTheClock();
  EXPECT_TRUE(hunt.IsLost());
  // The panel is raised a second time to show that the 80 for one head kill is not paid again.
  hunt.level->GamePanelSelect(panel::GameOver);
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);
  EXPECT_FALSE(store::Has("BORL3"));
  EXPECT_EQ(Hunt::TimesLogged("Free_Mode_Ankylosaurus_Level_Failed_2"), 1);
}

TEST(HuntingLevel, FallingToFiveHitPointsLosesEvenJustAfterTheLastKill) {
  Hunt hunt;
  hunt.Kill();
  hunt.Health() = 6;
  hunt.Wait(1);
  EXPECT_FALSE(hunt.IsLost());
  hunt.Health() = 5;
  // The last kill alone does not settle a hunt: falling to 5 during the wait for the panel loses
  // it, and level 2 stays closed.
  hunt.Wait(5);
  EXPECT_TRUE(hunt.IsLost());
  EXPECT_FALSE(store::Has("BORL2"));
}

TEST(HuntingLevel, PauseStopsTheClockAndAllSoundButTheJinglesButNotTheKillCamera) {
  Hunt hunt;
  const AudioSource& music = *hunt.level->object.Get<VolumeControl>()->Source;
  // While the kill camera follows a bullet, Pause must be ignored and time runs on at full speed.
  FireBullet::ActionBullet = true;
  hunt.Tap("Pause");
  EXPECT_EQ(time::Scale(), 1);
  FireBullet::ActionBullet = false;
  hunt.Tap("Pause");
  const float left = GameManager::Timer;
  hunt.Wait(1);
  EXPECT_EQ(GameManager::Timer, left);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(LevelUpAudioHandler::instance->source->Enabled());

  // The volume is changed while paused, so the music has to read it again when it resumes.
  store::SetFloat(keys::Sound, 0.25F);
  ASSERT_TRUE(hunt.Tap("RESUME"));
  EXPECT_LT(GameManager::Timer, left);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.volume, 0.25F);
}

TEST(HuntingLevel, NextLeadsOnOrToTheMenuAndTheSoundComesBack) {
  struct Case {
    int level;
    bool nextToMenu;
    std::string_view scene;
    int nextLevel;
  };
  Hunt hunt;
  for (const Case& each : {Case{4, false, scenes::Jungle, 5}, Case{4, true, scenes::Menu, 4},
                           Case{20, false, scenes::Menu, 20}}) {
    SCOPED_TRACE(each.level);
    FirebaseManager::Instance->NextToMenu = each.nextToMenu;
    // This static flag outlives a level, so it is cleared each time to show that Next sets it when
    // it leads to the menu.
    UIManager::freemode = false;
    hunt.Enter({.level = each.level});
    hunt.Win();
    EXPECT_EQ(hunt.level->panels.menuBtn->ActiveSelf(), each.nextToMenu);
    hunt.level->Next();
    EXPECT_EQ(UIManager::freemode, each.scene == scenes::Menu);
    EXPECT_EQ(LevelSelection::Levelno, each.nextLevel);
    // The old level is destroyed with its scene, so its reference going empty marks the change.
    ASSERT_TRUE(hunt.WaitUntil([&] { return !hunt.level; }, 4));
    EXPECT_EQ(scene::ActiveName(), each.scene);
    if (each.scene == scenes::Jungle) {
      EXPECT_EQ(audio::MasterVolume(), 1);
    }
  }
  // The three wins above leave 3 here, and no level 21 is opened after the last.
  EXPECT_EQ(store::GetInt(keys::SurvivalUnlock), 3);
  EXPECT_FALSE(store::Has("BORL21"));
}

}  // namespace
}  // namespace fern
