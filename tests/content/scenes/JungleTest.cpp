/*
 * Plays whole hunts in the jungle level and checks what must hold across them: ground that can be
 * reached, creatures that can kill, levels that can be won, and odd saved values that do no harm.
 * A Hunt is entered with a creature, level and gun, then driven by waiting, by the Play bot or by
 * setting controls directly. The same Hunt is entered repeatedly, so figures from one round have
 * to be read before the next begins.
 */
#include <set>

#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/shared/CreatureRoster.h"
#include "kit/InputControl.h"
#include "playtest/bot/Play.h"
#include "support/Hunt.h"

namespace fern {
namespace {

using playtest::Outcome;

TEST(Jungle, EverySpawnPointAndWayPointCanBeWalkedTo) {
  Hunt hunt({.started = false});
  const HuntingGround& ground = hunt.level->ground;
  std::vector<Ref<Object>> points = ground.SpawnPoints;
  ASSERT_EQ(points.size(), 30U);
  for (int i = 1; i <= 30; ++i) points.push_back(Find(fmt::format("W{}", i)));
  for (int i = 1; i <= 7; ++i) points.push_back(Find(fmt::format("P{}", i)));
  for (const Ref<Object>& start : ground.PlayerSpawnpoint) {
    points.insert(points.end(), {start, start->Child(0), start->Child(1), start->Child(2)});
  }
  for (const Ref<Object>& point : points) {
    const std::vector<Vec3> way = navigation::FindPath(hunt.Ahead(0), point->Position());
    ASSERT_FALSE(way.empty());
    // A path to a goal that cannot be reached still ends at the nearest place, so having a path
    // proves little; its last point must lie by the goal.
    EXPECT_LT(Distance(way.back(), point->Position()), 0.5F) << point->Path();
  }
}

TEST(Jungle, EveryCreatureKillsAPlayerWhoDoesNothing) {
  Hunt hunt;
  for (const RosterCreature& creature : CreatureRoster) {
    hunt.Enter({.creature = std::string(creature.key)});
    ASSERT_TRUE(hunt.WaitUntil([&] { return hunt.IsLost(); }, 91)) << creature.key;
    // Running out the clock also loses a hunt, so the low health is what shows that the creature
    // did it.
    EXPECT_LE(hunt.Health(), 5) << creature.key;
  }
}

TEST(Jungle, TheLastLevelCanBeWonWithAFreeGunButTakesFarMoreThanTheFirst) {
  Hunt hunt({.creature = "Stag", .started = false});
  ASSERT_EQ(Play(hunt), Outcome::Won);
  // The timer runs down, so the level's seconds less what is left is the time taken. It is static,
  // and must be read before the next Enter.
  const float firstSeconds = HuntingLevels.front().seconds - GameManager::Timer;
  const float firstHealth = hunt.Health();

  hunt.Enter({.creature = "Stag", .level = 20, .started = false});
  ASSERT_EQ(Play(hunt), Outcome::Won);
  EXPECT_GT(HuntingLevels.back().seconds - GameManager::Timer, firstSeconds + 60);
  EXPECT_LT(hunt.Health(), firstHealth - 20);
  // The counter picks among the handle's children, so it must stay at or below the last index even
  // after the longest fight.
  EXPECT_LE(AttackingAI::shotTextCounter,
            Find("ShotTextHandle", Hidden::Include)->ChildCount() - 1);
}

// The kill camera hides the controls and does the last kill itself.
TEST(Jungle, ASniperWinsThroughTheKillCamera) {
  Hunt hunt({.creature = "Zebra", .gun = 5, .started = false});
  bool hidden = false;
  hunt.PressStart();
  // Latches any frame in which the panel is fully faded, since a look after the hunt could miss
  // it.
  hunt.afterFrame = [&] { hidden |= hunt.level->panels.GamePanel->Get<FadingGroup>()->alpha == 0; };
  EXPECT_EQ(Play(hunt), Outcome::Won);
  EXPECT_TRUE(hidden);
}

TEST(Jungle, AnOddGunOrCreatureInTheSaveBreaksNothing) {
  Hunt hunt;
  for (const int gun : {0, -1, 19}) {
    hunt.Enter({.creature = gun == 0 ? "" : "Dodo", .level = 9, .gun = gun});
    EXPECT_EQ(PlayerWeapons::Instance->currentWeapon, 0);
    for (const Action action : {Action::Fire, Action::Zoom, Action::Reload, Action::NextWeapon}) {
      hunt.level->_FPSPlayer->controls->Set(action, true);
    }
    hunt.RunOutTheClock();
    EXPECT_TRUE(hunt.IsLost());
  }
}

TEST(Jungle, RaptorsComeInThreeSizesAndEachLungeEndsBeforeThePlayersFace) {
  Hunt hunt;
  std::set<float> sizes;
  for (int tries = 0; tries < 20 && sizes.size() < 3; ++tries) {
    hunt.Enter({.creature = "Zebra"});
    const Object& raptor = Hunt::Living().at(0)->object;
    // The size varies from entry to entry. One that was already measured is skipped, which is why
    // up to 20 entries are allowed for three sizes.
    if (!sizes.insert(raptor.LocalScale().x).second) continue;
    const Ref<Object> mouth = raptor.FindDescendant("Mouth");
    float nearest = 100;
    ASSERT_TRUE(hunt.WaitUntil(
        [&] {
          // Keeps the closest approach over all checks until health first falls below 90, not just
          // the distance at that moment. It must end between 0.6 and 2.2.
          nearest =
              std::min(nearest, Distance(mouth->Position(), Camera::Main()->object.Position()));
          return hunt.Health() < 90;
        },
        60));
    EXPECT_NEAR(nearest, 1.4F, 0.8F) << raptor.LocalScale().x;
  }
  EXPECT_THAT(sizes, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace fern
