/*
 * Cuts a skinned mesh into flat patches, packs them into a square texture, and colours that
 * texture by asking a painter about points in space. Unwrap must run first: it groups and measures
 * triangles, lowers the scale until the patches fit, and rebuilds the mesh with new texture
 * coordinates. PaintAtlas reads those coordinates back, with the same `size`, to find which
 * triangle owns a texel and where in space the texel lies. Both leave one corner to a plain white
 * square, which BlankTexel points into.
 */
#include "content/art/figures/Atlas.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <utility>

#include "content/art/shapes/MeshEdit.h"

namespace fern::art {
namespace {

// Texels painted beyond each patch's edge, so that filtering finds no seam.
constexpr float Bleed = 2;
// Side of the white square in texels. Pack keeps clear of it, PaintAtlas fills it and BlankTexel
// aims at its middle, so the three must agree on it.
constexpr int BlankSize = 24;

// Triangles that are projected flat along one axis.
struct Patch {
  // Measure and Unwrap both go through here, so swapping the two axes turns the patch for both. A
  // density of 2 doubles its length and its width, and so takes four times the texels.
  Vec2 Project(Vec3 point) const { return Vec2(point[across], point[down]) * density; }

  int across = 0;
  int down = 0;
  float density = 1;
  std::vector<uint32_t> indices;
  // Starts at infinity so that the first point measured replaces it. This and `extent` are in
  // projected units, before Pack's scale; `place` is in texels.
  Vec2 lowest{INFINITY};
  Vec2 extent;
  Vec2 place;
};

// A picture's rows run from the top, texture coordinates from the bottom.
Vec2 Flipped(Vec2 point) { return {point.x, 1 - point.y}; }

std::array<Vertex, 3> Corners(const Mesh& mesh, int triangle) {
  const uint32_t* index = &mesh.indices[3 * triangle];
  return {mesh.vertices[index[0]], mesh.vertices[index[1]], mesh.vertices[index[2]]};
}

// 0..5 for -x, +x, -y, +y, -z, +z. The smooth normal gives tidier patches than the face's own.
int Facing(const std::array<Vertex, 3>& corners) {
  const auto& [a, b, c] = corners;
  const Vec3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
  const Vec3 normal = (a.normal + b.normal + c.normal) / 3.0F + face;
  // Favours x by 15 percent, so that near ties fall on one side and do not break up a patch: (0.7,
  // 0.75, 0) counts as 0.805 against 0.75 and faces x.
  const Vec3 size = glm::abs(normal) * Vec3(1.15F, 1, 1);
  const int along = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  return 2 * along + (normal[along] > 0);
}

// Finds the group's representative, and relinks entries to their grandparents on the way so that
// later searches are shorter. With links {0, 0, 1}, a search from 2 relinks it to 0 and returns 0.
int Root(std::vector<int>& groups, int at) {
  while (groups[at] != at) at = groups[at] = groups[groups[at]];
  return at;
}

// One bone's skin is about convex, so its triangles that touch and face one way do not overlap.
std::vector<Patch> FindPatches(const Mesh& mesh, const std::function<float(int)>& density) {
  std::vector<int> groups(shapes::TriangleCount(mesh));
  std::iota(groups.begin(), groups.end(), 0);
  std::map<std::array<int, 3>, int> firstAtVertex;
  const auto boneOf = [&](int triangle) { return mesh.skin[mesh.indices[3 * triangle]].bones[0]; };
  for (int i = 0; i < std::ssize(mesh.indices); ++i) {
    const std::array<int, 3> key{static_cast<int>(mesh.indices[i]), Facing(Corners(mesh, i / 3)),
                                 boneOf(i / 3)};
    // The first triangle with this vertex, facing and bone is stored; a later one gets that
    // triangle back and joins its group. A triangle that was just stored merges with itself, which
    // changes nothing.
    const int neighbour = Root(groups, firstAtVertex.try_emplace(key, i / 3).first->second);
    groups[Root(groups, i / 3)] = neighbour;
  }
  // One slot for each triangle, but just the slots of representatives are filled; the others are
  // erased below.
  std::vector<Patch> patches(groups.size());
  for (int i = 0; i < std::ssize(mesh.indices); ++i) {
    Patch& patch = patches[Root(groups, i / 3)];
    const int along = Facing(Corners(mesh, i / 3)) / 2;
    patch.across = (along + 1) % 3;
    patch.down = (along + 2) % 3;
    patch.density = density(boneOf(i / 3));
    patch.indices.push_back(mesh.indices[i]);
  }
  std::erase_if(patches, [](const Patch& patch) { return patch.indices.empty(); });
  return patches;
}

// Also lays it on its long side, which packs best in rows.
void Measure(Patch& patch, const Mesh& mesh) {
  Vec2 highest(-INFINITY);
  for (const uint32_t index : patch.indices) {
    patch.lowest = glm::min(patch.lowest, patch.Project(mesh.vertices[index].position));
    highest = glm::max(highest, patch.Project(mesh.vertices[index].position));
  }
  patch.extent = highest - patch.lowest;
  if (patch.extent.y <= patch.extent.x) return;
  // The corner and the extent were measured with the old axes, so they must be swapped along with
  // them. A patch of 2 by 5 becomes 5 by 2.
  std::swap(patch.across, patch.down);
  std::swap(patch.lowest.x, patch.lowest.y);
  std::swap(patch.extent.x, patch.extent.y);
}

// In rows, tallest first. False if they do not fit at that scale.
bool Pack(std::vector<Patch>& patches, float texelsPerMetre, float size) {
  // The first row starts beside the white square and is at least as high, so the second row clears
  // it too.
  Vec2 cursor(BlankSize, 0);
  float rowHeight = BlankSize;
  for (Patch& patch : patches) {
    // An extent of 10.3 by 4.2 texels takes 15 by 9: the bleed on both sides, then rounded up.
    const Vec2 room = glm::ceil(patch.extent * texelsPerMetre + 2 * Bleed);
    if (cursor.x + room.x > size) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (room.x > size || cursor.y + room.y > size) return false;
    patch.place = cursor + Bleed;
    cursor.x += room.x;
    rowHeight = std::max(rowHeight, room.y);
  }
  return true;
}

// Visits the texels in and just around a triangle with their share of each corner, and with how
// many texels they lie inside its edge (negative outside).
template <class Visit>
void Rasterize(const std::array<Vertex, 3>& corners, int size, Visit visit) {
  std::array<Vec2, 3> at;
  for (int i = 0; i < 3; ++i) at[i] = Flipped(corners[i].uv) * static_cast<float>(size);
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const float area = cross(at[1] - at[0], at[2] - at[0]);
  if (std::abs(area) < 1e-4F) return;
  // Double the area over a side's length is the triangle's height above that side. A corner's
  // share times its height is then the distance in texels from the opposite side.
  const Vec3 heights =
      std::abs(area) /
      Vec3(glm::distance(at[1], at[2]), glm::distance(at[2], at[0]), glm::distance(at[0], at[1]));
  // Takes in texels whose centres lie within the bleed of the triangle's bounds. A lowest edge at
  // 10 gives 8.5, so texel 8, whose centre is 1.5 outside.
  const glm::ivec2 first(glm::max(glm::min(at[0], glm::min(at[1], at[2])) - Bleed + 0.5F, 0.0F));
  const glm::ivec2 last(glm::max(at[0], glm::max(at[1], at[2])) + Bleed - 0.5F);
  for (int y = first.y; y <= std::min(last.y, size - 1); ++y) {
    for (int x = first.x; x <= std::min(last.x, size - 1); ++x) {
      const Vec2 p = Vec2(x, y) + 0.5F;
      // Dividing by the signed area makes the shares positive inside for either winding, which
      // matters as patches may be projected mirrored.
      const Vec3 shares = Vec3(cross(at[1] - p, at[2] - p), cross(at[2] - p, at[0] - p),
                               cross(at[0] - p, at[1] - p)) /
                          area;
      const Vec3 depths = shares * heights;
      visit(y * size + x, shares, std::min({depths.x, depths.y, depths.z}));
    }
  }
}

Vertex Interpolated(const std::array<Vertex, 3>& corners, Vec3 shares) {
  // Limits how far a bleeding texel extrapolates past a thin triangle. Shares sum to 1 and are
  // only raised here, so the sum stays at least 1 and can divide them.
  shares = glm::max(shares, -0.5F);
  shares /= shares.x + shares.y + shares.z;
  const auto mixed = [&](auto member) {
    return corners[0].*member * shares.x + corners[1].*member * shares.y +
           corners[2].*member * shares.z;
  };
  return {mixed(&Vertex::position), Normalized(mixed(&Vertex::normal)), mixed(&Vertex::color)};
}

// Distant views average texels from far beyond a patch, so the gaps take their neighbours' colours.
void FillGaps(Picture& picture) {
  const int count = static_cast<int>(picture.pixels.size());
  for (int pass = 0; pass < 24; ++pass) {
    const int steps[] = {1, -1, picture.width, -picture.width};
    // Reading from a copy keeps a colour filled in this pass from being carried further by the
    // same pass.
    const std::vector<glm::u8vec4> before = picture.pixels;
    for (int i = 0; i < count; ++i) {
      // Four directions in turn, with steps that double from 1 to 32 texels, so colours spread far
      // in few passes.
      const int source = i + (steps[pass % 4] << pass / 4);
      if (before[i].a == 0 && source >= 0 && source < count) picture.pixels[i] = before[source];
    }
  }
  for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
}

}  // namespace

// Needs at least one triangle, and a skin entry for each vertex.
void Unwrap(Mesh& mesh, int size, const std::function<float(int)>& density) {
  std::vector<Patch> patches = FindPatches(mesh, density);
  for (Patch& patch : patches) Measure(patch, mesh);
  std::ranges::stable_sort(patches, std::greater(), [](const Patch& p) { return p.extent.y; });
  // At this scale the tallest patch alone would span the square, so the search starts from too
  // large and comes down by 2 percent a try.
  float scale = size / patches.front().extent.y;
  while (!Pack(patches, scale, size) && scale > 1) scale *= 0.98F;

  Mesh cut;
  for (const Patch& patch : patches) {
    // Starts afresh for each patch: a vertex on a border needs different coordinates in each
    // patch, so it is copied once into each.
    std::map<uint32_t, uint32_t> copies;
    for (const uint32_t index : patch.indices) {
      const auto [copy, isNew] = copies.try_emplace(index, cut.vertices.size());
      cut.indices.push_back(copy->second);
      if (!isNew) continue;
      Vertex& vertex = cut.vertices.emplace_back(mesh.vertices[index]);
      const Vec2 texel = patch.place + (patch.Project(vertex.position) - patch.lowest) * scale;
      vertex.uv = Flipped(texel / Vec2(size));
      cut.skin.push_back(mesh.skin[index]);
    }
  }
  mesh = std::move(cut);
}

Picture PaintAtlas(const Mesh& mesh, int size,
                   const std::function<TexelPainter(const std::array<Vertex, 3>&)>& painterOf) {
  // Each texel goes to the triangle it lies deepest in, or nearest to.
  std::vector<std::pair<float, int>> owners(size * size, {-Bleed, -1});
  // Runs on one thread, since triangles compete for the same texels. A depth of -1.4 beats the
  // initial -2 and claims a bleeding texel, while -2.6 does not.
  for (int triangle = 0; triangle < shapes::TriangleCount(mesh); ++triangle) {
    Rasterize(Corners(mesh, triangle), size, [&](int texel, Vec3, float depth) {
      owners[texel] = std::max(owners[texel], {depth, triangle});
    });
  }
  Picture picture{size, size, std::vector(owners.size(), glm::u8vec4(0))};
  assets::ParallelFor(shapes::TriangleCount(mesh), [&](int triangle) {
    const std::array<Vertex, 3> corners = Corners(mesh, triangle);
    const TexelPainter paint = painterOf(corners);
    Rasterize(corners, size, [&](int texel, Vec3 shares, float) {
      // Lets just one triangle write a texel, so the workers never share one.
      if (owners[texel].second != triangle) return;
      const Vec3 color = glm::clamp(Vec3(paint(Interpolated(corners, shares))), 0.0F, 1.0F);
      picture.pixels[texel] = glm::u8vec4(color * 255.0F, 255);
    });
  });
  FillGaps(picture);
  // Comes after FillGaps, or the white would spread into the gaps around it.
  for (int row = 0; row < BlankSize; ++row) {
    std::fill_n(&picture.pixels[row * size], BlankSize, glm::u8vec4(255));
  }
  return picture;
}

// For a size of 512 this is 12 / 512 from the left and the top: (0.023, 0.977).
Vec2 BlankTexel(int size) { return Flipped(Vec2(BlankSize / 2.0F / size)); }

}  // namespace fern::art
