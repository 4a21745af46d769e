/*
 * Runs the survival scene level by level and checks where its targets stand, how it is lost and
 * won, and how the kill camera ends it. Survival enters a level, or meets one named creature in
 * it, and the Play bot or plain waiting carries it on. The afterFrame hook watches for the kill
 * camera from inside the bot's run, and the static kill count is set by hand to reach the last
 * target at once.
 */
#include "content/art/places/Places.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/shared/GunRoster.h"
#include "playtest/bot/Play.h"
#include "playtest/bot/Quarry.h"
#include "support/Survival.h"

namespace fern {
namespace {

using playtest::Outcome;

TEST(SurvivalScene, EveryLevelStandsItsKillTargetOnOpenGround) {
  Survival game(0);
  for (int number = 1; number <= scenes::LevelCount; ++number) {
    SCOPED_TRACE(number);
    game.Enter(number);
    const auto creatures = playtest::LivingQuarry();
    EXPECT_EQ(std::ssize(creatures), game.level->TotalAnimal);
    for (const playtest::Quarry& each : creatures) {
      const Vec3 at = each.object->Position();
      EXPECT_TRUE(places::SurvivalGrounds().IsOpen({at.x, at.z}, 1)) << each.object->name;
    }
  }
}

TEST(SurvivalScene, DoingNothingLosesEvenTheFirstLevelToItsBites) {
  Survival game(1);
  // The level's opening message has to be tapped away before the wait for the loss begins.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Tap("OK"); }));
  EXPECT_TRUE(game.WaitUntil([&] { return game.IsLost(); }, 70));
  EXPECT_EQ(game.Health(), 9);
}

TEST(SurvivalScene, TheLastLevelCanBeWonWithEitherFreeGunButNotUnhurt) {
  Survival game(0);
  for (const int gun : {ShotgunNumber, Mp5Number}) {
    game.Enter(scenes::LevelCount, gun);
    EXPECT_EQ(playtest::Play(game), Outcome::Won) << gun;
    EXPECT_LT(game.Health(), 80);
  }
}

TEST(SurvivalScene, TheKillCameraFinishesEveryKindOfLastTarget) {
  Survival game(0);
  // Gun 3 is the roster's entry at index 2; its purchase key is set so that the gun counts as
  // owned.
  store::SetInt(GunRoster.at(2).purchaseKey, 1);
  for (const auto& [number, name] :
       {std::pair(20, "FireBoss"), {9, "FireBreather"}, {20, "Trex"}}) {
    SCOPED_TRACE(name);
    game.Meet<Component>(number, name, /*gun=*/3);
    // Counts all targets but one as killed, so the creature just met is the last and its death
    // ends the level.
    Survival::Level::AnimalKilled = game.level->TotalAnimal - 1;
    bool filmed = false;
    game.afterFrame = [&] { filmed |= FireBullet::ActionBullet; };
    EXPECT_EQ(playtest::Play(game), Outcome::Won);
    EXPECT_TRUE(filmed);
    // The hook refers to this pass's local flag, so it must be cleared before the flag goes out of
    // scope and the next level runs.
    game.afterFrame = {};
  }
}

TEST(SurvivalScene, APauseHoldsTheKillCameraWhichThenStillWins) {
  Survival game(0);
  store::SetInt(GunRoster.at(2).purchaseKey, 1);
  game.Meet<Component>(20, "Trex", /*gun=*/3);
  Survival::Level::AnimalKilled = game.level->TotalAnimal - 1;
  game.afterFrame = [] {
    // Throwing is the way out of Play in the very frame that filming starts. The hook is cleared
    // afterwards, or the frames that follow would throw too.
    if (FireBullet::ActionBullet) throw std::range_error("filming");
  };
  ASSERT_THROW(playtest::Play(game), std::range_error);
  game.afterFrame = {};
  ASSERT_TRUE(game.Tap("Pause"));
  game.Wait(5);
  EXPECT_EQ(time::Scale(), 0);
  ASSERT_TRUE(game.Tap("RESUME"));
  // The bot is not called again: after the pause the kill camera has to finish the target by
  // itself.
  EXPECT_TRUE(game.WaitUntil([&] { return game.IsWon(); }));
}

TEST(SurvivalScene, ADinosaurKeepsToItsWayPointsUntilThePlayerIsNearOrShootsIt) {
  Survival game(0);
  auto& grazer = game.Meet<AttackingAI>(15, "Triceratops");
  EXPECT_FALSE(game.WaitUntil([&] { return game.DistanceTo(grazer) < 30; }, 40));
  // Sets the flag by hand in place of a shot or a close approach; until then the creature stayed
  // at least 30 away for the whole wait.
  grazer.inRangeOnce = true;
  ASSERT_TRUE(game.WaitUntil([&] { return game.Health() == 93; }, 20));
  EXPECT_LT(game.DistanceTo(grazer), 3);
}

}  // namespace
}  // namespace fern
