#pragma once

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <utility>

#include "engine/render/Mesh.h"

namespace fern {

// How many vertices the software renderer shades for each triangle of a draw: 0.5 at best on a
// large grid, 3 at worst. It takes the indices in runs of 1023 and keeps each vertex that it has
// shaded in slot index % 256 until the run ends, as counting its shader runs on made-up index
// lists shows.
inline float ShadedPerTriangle(std::span<const uint32_t> indices) {
  constexpr size_t Run = 1023;
  constexpr uint32_t Empty = UINT32_MAX;
  std::array<uint32_t, 256> slots{};
  int shaded = 0;
  for (size_t i = 0; i < indices.size(); ++i) {
    if (i % Run == 0) slots.fill(Empty);
    const uint32_t index = indices[i];
    shaded += std::exchange(slots[index % slots.size()], index) != index;
  }
  return indices.empty() ? 0 : static_cast<float>(shaded) * 3 / static_cast<float>(indices.size());
}

// Whether a draw of the mesh shades each of its vertices about once, as a mesh whose triangles come
// back to vertices far apart in the list would not.
inline testing::AssertionResult ShadesEachVertexAboutOnce(const Mesh& mesh) {
  if (mesh.indices.empty()) return testing::AssertionSuccess();
  const float least =
      static_cast<float>(mesh.vertices.size() * 3) / static_cast<float>(mesh.indices.size());
  const float shaded = ShadedPerTriangle(mesh.indices);
  // Slack for the vertices on the seams of the runs, which are shaded in each.
  if (shaded <= least * 1.25F + 0.02F) return testing::AssertionSuccess();
  return testing::AssertionFailure() << shaded << " vertices shaded a triangle, of " << least;
}

}  // namespace fern
