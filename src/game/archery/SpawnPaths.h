#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace fern {

// The paths (1 to 3) on which creatures come after a kill, in the order of their coming.
std::vector<int> SpawnPaths(int level, int creaturesLeft);

// Whatever is this near the tower does not turn the archer.
inline constexpr float TooNearToFace = 5;

// The rotation with which the rig's x axis runs down the path.
Quat FacingPath(const Object& rig, const Object& pathStart);

}  // namespace fern
