/*
 * Gathers the scene definitions into two separately numbered lists, where a scene's position is
 * its build index, so inserting or moving an entry renumbers those behind it.
 */
#include "content/scenes/BuildList.h"

#include "content/scenes/AdTest.h"
#include "content/scenes/Archery.h"
#include "content/scenes/Jungle.h"
#include "content/scenes/Legacy.h"
#include "content/scenes/Menu.h"
#include "content/scenes/StartUp.h"
#include "content/scenes/Survival.h"

namespace fern::content {

std::vector<SceneDefinition> BuildList() {
  std::vector<SceneDefinition> list = {
      StartUpScene(),

      MenuScene(),

      {"Jungle", BuildJungle, PrepareJungle},

      {"Survival Mode", BuildSurvival, PrepareSurvival},

      {"TDArchery", BuildArchery, PrepareArchery},
  };
  // Appended last, so that the five scenes above keep indices 0 to 4.
  for (SceneDefinition& scene : AdTestScenes()) list.push_back(std::move(scene));
  return list;
}

std::vector<SceneDefinition> LegacyBuildList() {
  // LegacyLevelScene's number must match its position: the menu is 0, the levels are 1 and 2.
  return {LegacyMenuScene(), LegacyLevelScene(1), LegacyLevelScene(2), BowRangeScene(),
          LegacyTutorialScene()};
}

}  // namespace fern::content
