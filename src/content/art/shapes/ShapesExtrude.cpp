/*
 * Turns a flat outline into a solid. Extrude tidies the outline, fills one face by ear clipping,
 * adds its bevel, mirrors that half in x and closes the gap between the halves with a band.
 * Outlines hold (z, y), so their x becomes the mesh's z. The helpers count on the order that Tidy
 * sets, anticlockwise and without repeats, so it has to run first.
 */
#include <numeric>

#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"

namespace fern::shapes {
namespace {

using Outline = std::vector<Vec2>;

// Positive where a, b, c turn anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Adding the size first keeps an offset of -1 from going below zero: in a ring of 4, index 0 leads
// to 3.
template <class T>
T Around(const std::vector<T>& ring, size_t index, int offset) {
  return ring[(index + ring.size() + offset) % ring.size()];
}

// Anticlockwise, with no point repeated.
void Tidy(Outline& outline) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5F; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  // std::unique compares only neighbours in the list, so a last point that closes the loop is
  // removed here. A repeat would leave an edge without direction in Outward.
  if (same(outline.front(), outline.back())) outline.pop_back();
  // Twice the signed area, of which only the sign matters.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], Around(outline, i, 1));
  if (area < 0) std::ranges::reverse(outline);
}

// Of the edge that leaves point `index + offset`.
Vec2 Outward(const Outline& outline, size_t index, int offset = 0) {
  const Vec2 along = Around(outline, index, offset + 1) - Around(outline, index, offset);
  return glm::normalize(Vec2(along.y, -along.x));
}

// Moves each edge inwards by `distance` and keeps the number and order of the points.
Outline Inset(const Outline& outline, float distance) {
  Outline inner;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = Outward(outline, i, -1);
    const Vec2 after = Outward(outline, i);
    // At a square corner the normals' dot product is 0 and the point moves by `distance` along
    // both; on a straight run it is 1, which halves the doubled normal. The lower limit keeps a
    // sharp corner from shooting far inwards.
    const float mitre = std::max(1 + glm::dot(before, after), 0.4F);
    inner.push_back(outline[i] - (before + after) * distance / mitre);
  }
  return inner;
}

// An ear is a corner that turns anticlockwise with no other remaining point inside it or on its
// edges. Points are compared by position, so one that coincides with a corner does not count.
bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, size_t at) {
  const Vec2 a = outline[Around(left, at, -1)], b = outline[left[at]],
             c = outline[Around(left, at, 1)];
  return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
           const Vec2 p = outline[other];
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                  Turn(c, a, p) >= 0;
         });
}

// Ear clipping. The triangles face +x.
std::vector<uint32_t> Triangulate(const Outline& outline) {
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0U);
  std::vector<uint32_t> indices;
  while (left.size() >= 3) {
    // If no point passes, the search stops at the last one, which is clipped all the same. Each
    // round thus removes a point, and the loop ends.
    size_t ear = 0;
    while (ear + 1 < left.size() && !IsEar(outline, left, ear)) ++ear;
    // Next, this, previous is clockwise in (z, y), which is the order that faces +x.
    indices.insert(indices.end(), {Around(left, ear, 1), left[ear], Around(left, ear, -1)});
    left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
  }
  return indices;
}

// A strip all round, from one outline to another further along x. Gentle corners are smooth.
void AddBand(Mesh& mesh, const Outline& from, float fromX, const Outline& to, float toX,
             float tilt) {
  constexpr float CosineOfCrease = 0.8F;
  for (size_t i = 0; i < from.size(); ++i) {
    // Each edge has four vertices of its own, so that a sharp corner can have two normals.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const Vec2 own = Outward(from, i);
    // End 0 looks at the edge before this one and end 1 at the edge after.
    for (int end : {0, 1}) {
      const Vec2 next = Outward(from, i, end * 2 - 1);
      const Vec2 out = glm::dot(own, next) < CosineOfCrease ? own : glm::normalize(own + next);
      const Vec3 normal = glm::normalize(Vec3(tilt, out.y, out.x));
      const Vec2 a = Around(from, i, end), b = Around(to, i, end);
      AddVertex(mesh, {{toX, b.y, b.x}, normal, colors::White, b});
      AddVertex(mesh, {{fromX, a.y, a.x}, normal, colors::White, a});
    }
    JoinGrid(mesh, first, 2, 2);
  }
}

}  // namespace

Mesh Extrude(Outline outline, float width, float bevel) {
  Tidy(outline);
  const Outline face = Inset(outline, bevel);
  const float shoulder = width / 2 - bevel;
  Mesh side;
  for (Vec2 point : face)
    AddVertex(side, {{width / 2, point.y, point.x}, axis::Right, colors::White, point});
  // The face has the outline's points in the same order, so indices into one fit the other. They
  // also need the face's vertices to be first in the mesh.
  side.indices = Triangulate(outline);
  if (bevel > 0) AddBand(side, outline, shoulder, face, width / 2, 1);
  // Mirrored before the middle band is added, as that spans both halves. With width 2 and bevel
  // 0.25, the bevels run from 0.75 to 1 on each side and the band from -0.75 to 0.75.
  Mesh solid = Mirrored(side);
  AddBand(solid, outline, -shoulder, outline, shoulder, 0);
  return solid;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
  Outline rounded;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](int offset) {
      const Vec2 edge = Around(outline, i, offset) - corner;
      // Taking less than half the edge keeps the arcs at its two ends apart: radius 1 on an edge
      // of length 2 begins 0.96 from the corner.
      return corner + edge * std::min(radius / glm::length(edge), 0.48F);
    };
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // A quadratic curve that starts and ends on the two edges and is pulled towards the corner.
      // Each corner gives steps + 1 points.
      rounded.push_back(Lerp(Lerp(towards(-1), corner, t), Lerp(corner, towards(1), t), t));
    }
  }
  return rounded;
}

}  // namespace fern::shapes
