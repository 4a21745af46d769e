#include "content/scenes/BuildList.h"

namespace fern::content {

std::vector<SceneDefinition> BuildList() {
  return {
      {"Start-up", [] {}},

      {"Menu", [] {}},

      {"Jungle", [] {}},

      {"Survival Mode", [] {}},

      {"TDArchery", [] {}},
  };
}

std::vector<SceneDefinition> LegacyBuildList() { return {}; }

}  // namespace fern::content
