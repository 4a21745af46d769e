#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace fern {

// Triangles for the rules to collide with and walk on. Unlike a Mesh it is made when headless too.
// The top of (a, b, c) is the side that cross(b - a, c - a) points to.
struct Surface {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
};

// Ground as a grid of heights. A cell is split along the diagonal from (x + 1, z) to (x, z + 1).
struct HeightField {
  // The x and z of the first sample.
  Vec2 corner;
  float spacing = 1;
  // Samples along x and along z.
  int columns = 0;
  int rows = 0;
  // Row by row: heights[row * columns + column].
  std::vector<float> heights;

  Vec3 Point(int column, int row) const;
  Surface Triangles() const;
};

}  // namespace fern
