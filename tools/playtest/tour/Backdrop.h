#pragma once

#include "engine/scene/Scene.h"

namespace fern::playtest {

// A sunny, bare floor on which to show figures. Returns the camera's object.
Object& AddBackdrop();

}  // namespace fern::playtest
