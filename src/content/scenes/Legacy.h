#pragma once

#include "engine/scene/SceneLoader.h"

// The scenes of the older tower-defence loop.
namespace fern::content {

SceneDefinition LegacyMenuScene();
// Level 1 or 2, which is also its build index.
SceneDefinition LegacyLevelScene(int number);
SceneDefinition LegacyTutorialScene();
SceneDefinition BowRangeScene();

}  // namespace fern::content
