#pragma once

#include <vector>

#include "engine/scene/SceneLoader.h"

namespace fern::content {

// The game's scenes by build index, the start-up scene first.
std::vector<SceneDefinition> BuildList();

// The older tower-defence loop counts its scenes from its own menu.
std::vector<SceneDefinition> LegacyBuildList();

}  // namespace fern::content
