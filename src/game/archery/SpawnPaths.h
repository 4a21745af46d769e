#pragma once

#include <vector>

namespace fern {

// The paths (1 to 3) on which creatures come after a kill, in the order of their coming.
std::vector<int> SpawnPaths(int level, int creaturesLeft);

}  // namespace fern
