/*
 * Offers the main menu's scene definition, second in the build list.
 */
#pragma once

#include "engine/scene/SceneLoader.h"

namespace fern::content {

SceneDefinition MenuScene();

}  // namespace fern::content
