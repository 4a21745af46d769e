#pragma once

#include "game/archery/legacy/ArrowHits.h"

namespace fern::content {

// Faces the origin, and rocks when it is hit.
PracticeTarget& AddStrawTarget(Vec3 position, float scale = 1);

}  // namespace fern::content
