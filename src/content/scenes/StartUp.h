#pragma once

#include "engine/scene/SceneLoader.h"

namespace fern::content {

// Hands back, by value, the definition of the start-up scene.
SceneDefinition StartUpScene();

}  // namespace fern::content
