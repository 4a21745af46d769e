/*
 * Builds a solid with each of several shape makers and mesh edits, moves it off the origin, and
 * compares the volume its triangles enclose with the one known from geometry.
 */
#include <gtest/gtest.h>

#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"

namespace fern::shapes {
namespace {

// A solid that is inside out or has a hole gives the wrong volume, seen from a point off its
// centre.
TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
  Mesh reduced = Icosphere(4);
  Reduce(reduced, 1000);
  const std::vector<Vec2> bracket{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The bracket is a 2 by 2 square less a 1 by 1 corner, so its area is 3; an expected 6 means
  // that extruding by 1 gives a depth of 2.
  const std::tuple<const char*, Mesh, float> solids[] = {
      {"box", Box({1, 2, 3}, 0.02F), 6},
      {"ellipsoid", Ellipsoid({1, 2, 3}, 40), 8 * Pi},
      {"reduced icosphere", reduced, 4 * Pi / 3},
      {"cylinder", Cylinder({0, 2, 0}, {0, 0, 0}, 1, 40), 2 * Pi},
      {"cone", Cone({}, {3, 0, 0}, 1, 40), Pi},
      {"lathe", Lathe({{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 40), 2 * Pi},
      {"mirrored bracket", Mirrored(Extrude(Rounded(bracket, 0.1F), 1, 0.02F)), 6},
  };
  for (const auto& [name, solid, expected] : solids) {
    const Mesh mesh = Transformed(solid, Compose({5, 6, 7}));
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
      const Vec3 a = corner(0).position;
      const Vec3 front = glm::cross(corner(1).position - a, corner(2).position - a);
      ASSERT_GT(glm::dot(front, corner(0).normal), 0) << name;
      // Each triangle spans a signed tetrahedron with the origin. Over a closed surface the parts
      // outside the solid cancel, while a hole leaves a remainder that grows with the offset.
      volume += glm::dot(a, front) / 6;
    }
    EXPECT_NEAR(volume, expected, expected * 0.03F) << name;
  }
}

}  // namespace
}  // namespace fern::shapes
