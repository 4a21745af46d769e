/*
 * Turns a grid of heights into points and indexed triangles, with one vertex a sample in the order
 * of `heights`.
 */
#include "engine/physics/Surface.h"

namespace fern {

Vec3 HeightField::Point(int column, int row) const {
  const Vec2 at = corner + Vec2(column, row) * spacing;
  return {at.x, heights.at(row * columns + column), at.y};
}

Surface HeightField::Triangles() const {
  Surface surface;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      surface.vertices.push_back(Point(column, row));
      // The last row and column start no cell: 3 by 3 samples give 4.
      if (row == rows - 1 || column == columns - 1) continue;
      const uint32_t near = row * columns + column;
      const uint32_t far = near + columns;
      surface.indices.insert(surface.indices.end(), {near, far, near + 1, near + 1, far, far + 1});
    }
  }
  return surface;
}

}  // namespace fern
