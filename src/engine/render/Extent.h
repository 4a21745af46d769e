/*
 * Grows upright boxes round points and other boxes, and tests them against the six planes of a
 * view.
 */
#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"

namespace fern {

// An upright box; empty until something is added.
struct Extent {
  // Starting with min above max lets the first Add replace both without a special case.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Half() const { return (max - min) * 0.5F; }
  float DistanceTo(Vec3 point) const { return Distance(point, glm::clamp(point, min, max)); }

  void Add(Vec3 point) { Add({point, point}); }
  void Add(const Extent& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  Extent Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    // Absolute columns give the half size of the upright box round the turned one: half sizes of
    // 1, turned by 45 degrees, become about 1.41.
    const Vec3 half =
        glm::mat3(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2])) * Half();
    return {center - half, center + half};
  }
};

// What a camera can see.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // A visible point has -w <= x <= w, so the first two planes are w - x and w + x; y and z
    // follow.
    for (int i = 0; i < 6; ++i) planes[i] = rows[3] + rows[i / 2] * (i % 2 ? 1.0F : -1.0F);
  }

  // Tests the corner furthest along each plane's normal, so a box that is partly inside passes.
  bool Touches(const Extent& box) const {
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](Vec4 plane) {
      return glm::dot(plane, Vec4(box.Center(), 1)) + glm::dot(glm::abs(Vec3(plane)), box.Half()) >=
             0;
    });
  }

 private:
  std::array<Vec4, 6> planes;
};

}  // namespace fern
