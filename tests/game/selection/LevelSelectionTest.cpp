/*
 * Checks which levels each mode offers, which one is chosen beforehand and what is stored when one
 * is picked. The store is filled with progress first, then the tests press their way to the level
 * screens and compare the offered buttons with that progress. The second test also plays into a
 * level and returns to the menu scene, as the levels themselves do.
 */
#include "content/tables/ArcheryLevels.h"
#include "game/selection/LevelSelection.h"
#include "support/MenuVisit.h"

namespace fern {
namespace {

using testing::ElementsAre;

// Asks for every level button in turn, so the result is in rising order and gaps stay visible, as
// in 1, 4.
std::vector<int> OpenLevels() {
  std::vector<int> open;
  for (int level = 1; level <= scenes::LevelCount; ++level) {
    if (MenuVisit::Offers(fmt::format("Level {}", level))) open.push_back(level);
  }
  return open;
}

TEST(LevelScreens, ShowExactlyTheEarnedLevelsWithTheHighestChosen) {
  // Each mode has its own progress: Xp 25 opens no more than twenty archery levels, PlayerLevel 3
  // opens three in Survival, and BRL4 opens level 4 for one creature without opening 2 and 3.
  MenuVisit menu({{"BRL4", 1}, {"Xp", 25}, {"PlayerLevel", 3}});
  menu.Press({"PLAY", "Archery"});
  EXPECT_EQ(OpenLevels().size(), 20U);
  EXPECT_EQ(store::GetInt(keys::ArcherSelectLevel), 20);
  menu.Press({"Level 2"});
  EXPECT_EQ(store::GetInt(keys::ArcherSelectLevel), 2);
  EXPECT_TRUE(
      menu.Shows(fmt::format("Kill {} Dangerous Monsters", content::ArcheryLevels[1].creatures)));

  menu.Press({"Back", "Survival"});
  EXPECT_THAT(OpenLevels(), ElementsAre(1, 2, 3));
  EXPECT_EQ(LevelSelection::Levelno, 3);

  menu.Press({"Back", "Hunting", "NEXT", "SELECT"});
  EXPECT_THAT(OpenLevels(), ElementsAre(1));
  EXPECT_TRUE(menu.Shows("Kill 1 Dangerous Raptors"));

  menu.Press({"Back", "Back", "Orthros", "NEXT", "SELECT"});
  EXPECT_THAT(OpenLevels(), ElementsAre(1, 4));
  EXPECT_EQ(LevelSelection::Levelno, 4);
  EXPECT_FLOAT_EQ(LevelSelection::instance->filledbars[2]->FillAmount(), 0.4F);
}

// The levels' own Menu buttons set no flag; they only load the scene.
TEST(LevelScreens, StartTheChosenLevelAndReopenAfterIt) {
  MenuVisit menu({{"BORL2", 1}, {"BORL3", 1}, {"Xp", 3}, {"PlayerLevel", 3}, {"Tutorial", 1}});
  using playtest::Mode;
  const struct {
    Mode mode;
    std::string_view scene, levelKey, screen;
  } modes[] = {{Mode::Survival, scenes::Survival, keys::SurvivalSelectLevel, "Survival"},
               {Mode::Archery, scenes::Archery, keys::ArcherSelectLevel, "Archery"},
               {Mode::Hunting, scenes::Jungle, "AnkylosaurusLevel", "Ankylosaurus"}};
  for (const auto& each : modes) {
    SCOPED_TRACE(each.scene);
    ASSERT_TRUE(menu.walker.Start({each.mode, 1, 2}));
    EXPECT_EQ(scene::ActiveName(), each.scene);
    EXPECT_EQ(LevelSelection::Levelno, 2);
    EXPECT_EQ(store::GetInt(each.levelKey), 2);

    // Leaves the level with time standing still, as from a pause. The menu must set the scale back
    // to 1 and choose level 3, the highest earned, not level 2, which was just started.
    time::SetScale(0);
    menu.game.Load(scenes::Menu);
    menu.game.Frames(2);
    EXPECT_TRUE(menu.Shows(fmt::format("{}  ·  Level 3", each.screen)));
    EXPECT_THAT(OpenLevels(), ElementsAre(1, 2, 3));
    EXPECT_EQ(time::Scale(), 1);
  }
}

}  // namespace
}  // namespace fern
