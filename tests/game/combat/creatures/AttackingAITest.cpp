/*
 * Tests AttackingAI in both games it serves, the hunting levels through Hunt and the survival
 * levels through Survival, and the Wander helper on its own. Creatures are moved to a set
 * distance, since distance decides whether they walk, run or bite, and hits are then dealt
 * directly. The two games keep separate static counters and separate flags for a player who is
 * out, so each test has to use those of its own game.
 */
#include "content/templates/Dinosaurs.h"
#include "engine/physics/Physics.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/shared/Layers.h"
#include "support/Hunt.h"
#include "support/Survival.h"

namespace fern {
namespace {

// Moves the first living creature. Its agent is off during the move, so that it does not hold the
// creature to its old place, and takes up the new one when switched on. The two frames let the AI
// react to the new distance. At least one creature must be alive.
AttackingAI& PutTargetAhead(Hunt& hunt, float metres) {
  AttackingAI& ai = *Hunt::Living().at(0);
  ai.agent->SetEnabled(false);
  ai.object.SetPosition(hunt.Ahead(metres));
  ai.agent->SetEnabled(true);
  hunt.Frames(2);
  return ai;
}

TEST(AttackingAI, AnyHitAlertsADistantCreatureAndAnyNewcomerCalmsIt) {
  Hunt hunt({.level = 2});
  AttackingAI& ai = PutTargetAhead(hunt, 68);
  EXPECT_TRUE(ai.rig.IsIn("Walk"));
  // The hit lands on another creature, and yet this one starts to run.
  Hunt::Hit(*Hunt::Living().at(1), HitZone::Body, 0.5F);
  hunt.Frames();
  EXPECT_TRUE(ai.rig.IsIn("Run"));
  hunt.level->ground.SpawnTarget();
  hunt.Frames(2);
  EXPECT_TRUE(ai.rig.IsIn("Walk"));

  FireBullet::ActionBullet = true;
  // While the flag is up, even a creature at 50 metres keeps walking. It runs as soon as the flag
  // is cleared, which also leaves the static reset.
  EXPECT_TRUE(PutTargetAhead(hunt, 50).rig.IsIn("Walk"));
  FireBullet::ActionBullet = false;
  hunt.Frames();
  EXPECT_TRUE(ai.rig.IsIn("Run"));
}

TEST(AttackingAI, RunsToTheStartPointForTenSecondsAndThenAtThePlayer) {
  Hunt hunt;
  const Vec3 start = hunt.Ahead(0);
  const AttackingAI& ai = PutTargetAhead(hunt, 55);
  Object& player = *hunt.level->ground.Player;
  // Puts about 51 metres between the player and the start point, so the two destinations checked
  // below cannot be confused.
  player.SetPosition(player.TransformPoint({-18, 2, 48}));
  // Nine seconds are just short of the switch from start point to player, and the 1.5 that follow
  // pass it.
  hunt.Wait(9);
  EXPECT_LT(Distance(ai.agent->Destination(), start), 11);
  hunt.Wait(1.5);
  EXPECT_LT(Distance(ai.agent->Destination(), player.Position()), 2);
}

TEST(AttackingAI, BitesFromTenMetresForSevenAndStandsDownOnceThePlayerIsOut) {
  Hunt hunt;
  const AttackingAI& ai = PutTargetAhead(hunt, 14);
  ASSERT_TRUE(hunt.WaitUntil([&] { return hunt.Health() < 100; }));
  EXPECT_EQ(hunt.Health(), 93);
  EXPECT_NEAR(ai.PlayerDistance, 9.6F, 0.5F);
  GameManager::PlayerDeath = true;
  hunt.Wait(8);
  EXPECT_EQ(hunt.Health(), 93);
}

TEST(AttackingAI, EveryHitScoresButOnlyAnEmptyBarKillsAndOnlyOnce) {
  Hunt hunt({.level = 5});
  // A Ref and not a plain reference, because the last check asks whether the creature has been
  // destroyed.
  const Ref ai(PutTargetAhead(hunt, 30));
  // Far too weak to empty the bar: the head mark shows and points are given, but there is no kill.
  Hunt::Hit(*ai, HitZone::Head, 0.01F);
  const Image& mark = *ai->feedback.shotTextToShow->Get<Image>();
  EXPECT_TRUE(mark.IsLive());
  EXPECT_EQ(mark.sprite, ai->feedback.headShotSprite);
  EXPECT_EQ(GameManager::AnimalKilled, 0);

  Hunt::Hit(*ai, HitZone::Body);
  Hunt::Hit(*ai, HitZone::Head);
  // The first head hit gives 80 and the deadly body hit 40. The hit on the dead creature adds
  // nothing, and HeadShots stays 0 because the head hit did not kill.
  EXPECT_EQ(hunt.level->purse.Score, 120);
  EXPECT_EQ(GameManager::AnimalKilled, 1);
  EXPECT_EQ(GameManager::BodyShots, 1);
  EXPECT_EQ(GameManager::HeadShots, 0);
  EXPECT_EQ(store::GetInt(keys::TotalXP), 5);
  // The dead creature must leave the creature layer at once, although its object lasts about three
  // seconds more.
  EXPECT_THAT(physics::OverlapSphere(ai->object.Position(), 4, LayerBit(layers::Creature)),
              testing::IsEmpty());
  hunt.Wait(3.1);
  EXPECT_FALSE(ai);
}

TEST(AttackingAI, IsOutlinedOnlyWhileItIsAimedAt) {
  Hunt hunt({.creature = "Stag"});
  const Material& skin =
      PutTargetAhead(hunt, 20).object.GetInChildren<SkinnedMeshRenderer>()->material;
  hunt.Frames(2);
  EXPECT_GT(skin.outlineWidth, 0);
  // Killing it ends the outline, even though the player still aims at the same spot.
  Hunt::Hit(*Hunt::Living().at(0), HitZone::Head);
  EXPECT_EQ(skin.outlineWidth, 0);
}

TEST(AttackingAI, TheSpecialCreatureWalksItsPathUntilItHasJumpedToTheEnd) {
  Hunt hunt;
  // The path is read from the children: it begins where the creature stands and ends 5 metres
  // farther off.
  Object& path = NewObject("Path");
  path.AddChild("Start", hunt.Ahead(20));
  path.AddChild("End", hunt.Ahead(25));
  Object& special = Place(content::Dinosaur(7, content::Arena::Hunting), hunt.Ahead(20));
  AttackingAI& ai = *special.Get<AttackingAI>();
  ai.specialPath = path;
  hunt.Wait(4);
  EXPECT_NEAR(ai.PlayerDistance, 25, 1);
  // Until this call the creature waits at the far end, 25 metres away. Afterwards it is free to
  // come at the player.
  ai.JumpAgentStopStart();
  hunt.Wait(4);
  EXPECT_LT(ai.PlayerDistance, 20);
}

TEST(AttackingAI, InSurvivalBitesFromThreeMetresButNotAPlayerWhoIsOut) {
  Survival game(2);
  AttackingAI& ai = game.Meet<AttackingAI>(2, "Ovi");
  game.StandOff(ai, 6);
  game.Frames(2);
  EXPECT_TRUE(ai.rig.IsIn("Run"));
  game.StandOff(ai, 1.5F);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Health() < 100; }));
  EXPECT_EQ(game.Health(), 93);
  Survival::Level::playerdeath = true;
  // Leaves time for a bite already begun, so health is noted only after that and must then stay
  // the same.
  game.Wait(1.5);
  const float bitten = game.Health();
  game.Wait(5);
  EXPECT_EQ(game.Health(), bitten);
}

TEST(AttackingAI, InSurvivalBodyHitsLeftOnTheTemplateLeaveOnlyTheHeadToKill) {
  using Level = Survival::Level;
  Survival game(2);
  AttackingAI& ai = game.Meet<AttackingAI>(2, "Ovi");
  // Stands for a hit count already saved in the template. Even with an empty bar, the body hit
  // then only sets a flag and does not kill.
  ai.bodyHitCounter = 1;
  ai.HealthBar->SetFillAmount(0);
  ai.BodyDeath();
  EXPECT_TRUE(ai.bodyDeathBool);
  EXPECT_EQ(Level::AnimalKilled, 0);
  ai.HedDeath();
  EXPECT_FALSE(ai.bodyDeathBool);
  EXPECT_EQ(Level::AnimalKilled, 1);
  EXPECT_EQ(Level::HeadShots, 1);
  EXPECT_EQ(Level::BodyShots, 0);
  EXPECT_EQ(GameManager::AnimalKilled, 0);
  EXPECT_EQ(store::GetInt(keys::TotalXP), 10);
  // The body hit still scored its 40, and the head added 80.
  EXPECT_EQ(game.level->purse.Score, 120);
  EXPECT_EQ(ai.feedback.scoreTextToShow->Get<Text>()->text, "+80");
}

TEST(Wander, RestsForHalfAsLongAsItWalkedAndThenMovesOn) {
  struct Walker {
    int walked = 0, rested = 0;
    void walk() { ++walked; }
    void Idle1() { ++rested; }
  } walker;
  Hunt hunt({.started = false});
  NavAgent& agent = NewObject("Walker", hunt.Ahead(10)).Add<NavAgent>();
  Wander wander{.WayPoints = {NewObject("Goal", hunt.Ahead(40))}, .AnimTime = 10};
  // One step a frame, which makes both counts numbers of frames.
  hunt.afterFrame = [&] { wander.Step(walker, agent); };
  ASSERT_TRUE(hunt.WaitUntil([&] { return walker.rested > 0; }, 20));
  const int walked = walker.walked;
  // The first walking step after the rest ends it, so `rested` is complete here. After 400 frames
  // of walking it should be about 200.
  ASSERT_TRUE(hunt.WaitUntil([&] { return walker.walked > walked; }));
  EXPECT_GT(walked, 300);
  EXPECT_NEAR(walker.rested, walked / 2.0, 3);
}

}  // namespace
}  // namespace fern
