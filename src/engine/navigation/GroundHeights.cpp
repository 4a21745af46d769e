/*
 * Answers height queries by looking only at the triangles in one cell of a grid laid over x and z.
 * The constructor files each triangle under every cell that its bounding box touches, which is why
 * Settle need not search the neighbours.
 */
#include "engine/navigation/GroundHeights.h"

#include <optional>

namespace fern {
namespace {

constexpr float CellSize = 4;

std::optional<float> HeightOn(Vec3 a, Vec3 b, Vec3 c, Vec3 point) {
  const auto area = [](Vec3 p, Vec3 q, Vec3 r) { return glm::cross(q - p, r - p).y; };
  const float whole = area(a, b, c);
  // Seen from above, only triangles that face up have a positive area; walls and undersides are
  // passed over.
  if (whole <= 0) return {};
  const Vec3 weights = Vec3(area(point, b, c), area(a, point, c), area(a, b, point)) / whole;
  if (std::min({weights.x, weights.y, weights.z}) < -1e-4F) return {};
  return glm::dot(weights, Vec3(a.y, b.y, c.y));
}

}  // namespace

GroundHeights::GroundHeights(Surface ground) : surface(std::move(ground)) {
  for (const Vec3& vertex : surface.vertices) {
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
  }
  // The cell of the highest corner must exist too: 10 m makes cells 0 to 2, so 3.
  const glm::ivec2 size = CellOf(high) + 1;
  columns = size.x;
  cells.resize(static_cast<size_t>(size.x) * size.y);
  for (uint32_t first = 0; first < surface.indices.size(); first += 3) {
    const Vec3 a = Corner(first), b = Corner(first + 1), c = Corner(first + 2);
    const glm::ivec2 from = CellOf(glm::min(a, glm::min(b, c)));
    const glm::ivec2 to = CellOf(glm::max(a, glm::max(b, c)));
    for (int row = from.y; row <= to.y; ++row) {
      for (int column = from.x; column <= to.x; ++column)
        cells[row * columns + column].push_back(first);
    }
  }
}

glm::ivec2 GroundHeights::CellOf(Vec3 point) const {
  // Points outside the bounds fall into a cell at the edge.
  const Vec3 cell = (glm::clamp(point, low, high) - low) / CellSize;
  return {cell.x, cell.z};
}

Vec3 GroundHeights::Settle(Vec3 point) const {
  const glm::ivec2 cell = CellOf(point);
  std::optional<float> best;
  for (const uint32_t first : cells[cell.y * columns + cell.x]) {
    const auto height = HeightOn(Corner(first), Corner(first + 1), Corner(first + 2), point);
    // Where floors overlap, the one closest to the point's own height wins.
    if (height && (!best || std::abs(*height - point.y) < std::abs(*best - point.y))) best = height;
  }
  return {point.x, best.value_or(point.y), point.z};
}

}  // namespace fern
