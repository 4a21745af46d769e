#pragma once

#include "engine/physics/Surface.h"

namespace fern {

// A surface sorted into a grid, to tell its height anywhere quickly.
class GroundHeights {
 public:
  explicit GroundHeights(Surface ground);

  // The point moved up or down to the nearest triangle, if there is one.
  Vec3 Settle(Vec3 point) const;

  Vec3 low{1e9F};
  Vec3 high{-1e9F};

 private:
  glm::ivec2 CellOf(Vec3 point) const;
  Vec3 Corner(uint32_t index) const { return surface.vertices[surface.indices[index]]; }

  Surface surface;
  int columns = 0;
  // For each cell, where its triangles start in the surface's indices.
  std::vector<std::vector<uint32_t>> cells;
};

}  // namespace fern
