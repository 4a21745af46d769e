#pragma once

#include <vector>

#include "engine/scene/SceneLoader.h"

namespace fern::content {

// The three scenes of the ad test screen.
std::vector<SceneDefinition> AdTestScenes();

}  // namespace fern::content
