#include <array>
#include <bit>
#include <unordered_map>

#include "content/art/figures/Sculpture.h"
#include "content/art/shapes/MeshEdit.h"
#include "engine/core/Asset.h"

namespace fern::art {

// Surface nets: a vertex in every cube that the surface crosses, a quad across every edge it cuts.
// The first layer of cubes straddles x = 0, so the half's rim lies exactly on that plane.
class Sculpture::Grid {
 public:
  Grid(const Sculpture& sculpture, float cell)
      : sculpture(sculpture),
        cell(cell),
        origin(-cell / 2, sculpture.lowest.y - cell, sculpture.lowest.z - cell),
        size(Index((sculpture.highest - origin) / cell) + 3),
        values(static_cast<size_t>(size.x) * size.y * size.z, Packed(cell)) {}

  Mesh Build() {
    const int longest = std::max({size.x, size.y, size.z});
    Fill(Index(0), static_cast<int>(std::bit_ceil<unsigned>(longest)), sculpture.solid,
         nearSurface);
    for (const Index corner : nearSurface) {
      for (int along = 0; along < 3; ++along) AddQuad(corner, along);
    }
    return std::move(mesh);
  }

 private:
  using Index = glm::ivec3;
  using Cubes = std::vector<glm::i16vec3>;
  // Blocks at least this large share out their eighths among the workers.
  static constexpr int SharedSpan = 64;

  static Index Unit(int along) { return {along == 0, along == 1, along == 2}; }
  static Index Corner(int bits) { return {bits & 1, bits >> 1 & 1, bits >> 2}; }
  Vec3 Place(Vec3 at) const { return origin + at * cell; }
  // The grids are most of the memory that a load takes. Only the cells round the surface matter.
  int16_t Packed(float distance) const {
    return static_cast<int16_t>(std::floor(std::clamp(distance / cell, -7.0F, 7.0F) * 4096));
  }
  int Offset(Index at) const { return (at.z * size.y + at.y) * size.x + at.x; }
  bool Holds(Index at) const { return glm::all(glm::lessThan(at, size)); }

  // Halves the block until it is clear of the surface or small, keeping only the forms near it.
  // The cubes round the surface are found in the same order however the eighths are shared out.
  void Fill(Index first, int span, const Region& within, Cubes& found) {
    if (!Holds(first)) return;
    const Vec3 center = Place(Vec3(first) + (span - 1) / 2.0F);
    const float radius = (0.87F * span + 0.5F) * cell;
    const Region near = sculpture.Near(within, center, radius);
    const float distance = sculpture.Distance(center, near);
    if (distance > radius * 1.2F) return;
    const bool buried = distance < -radius * 1.2F;
    if (buried || span <= 4) return FillCorners(first, span, buried ? nullptr : &near, found);
    const auto fillEighth = [&](int i, Cubes& into) {
      Fill(first + Corner(i) * (span / 2), span / 2, near, into);
    };
    if (span < SharedSpan) {
      for (int i = 0; i < 8; ++i) fillEighth(i, found);
      return;
    }
    std::array<Cubes, 8> eighths;
    assets::ParallelFor(8, [&](int i) { fillEighth(i, eighths[i]); });
    for (const Cubes& eighth : eighths) found.insert(found.end(), eighth.begin(), eighth.end());
  }

  void FillCorners(Index first, int span, const Region* near, Cubes& found) {
    for (int i = 0; i < span * span * span; ++i) {
      const Index at = first + Index(i % span, i / span % span, i / span / span);
      if (!Holds(at)) continue;
      values[Offset(at)] = Packed(near ? sculpture.Distance(Place(at), *near) : -cell);
      if (near && at.x > 0 && at.y > 0 && at.z > 0 && Holds(at + 1)) found.emplace_back(at);
    }
  }

  void AddQuad(Index corner, int along) {
    const bool inside = values[Offset(corner)] < 0;
    if (inside == (values[Offset(corner + Unit(along))] < 0)) return;
    Index u = Unit((along + 1) % 3);
    Index v = Unit((along + 2) % 3);
    if (!inside) std::swap(u, v);
    const uint32_t ring[] = {VertexOf(corner - u - v), VertexOf(corner - v), VertexOf(corner),
                             VertexOf(corner - u)};
    shapes::JoinQuad(mesh, ring[0], ring[1], ring[2], ring[3]);
  }

  uint32_t VertexOf(Index cube) {
    const auto [entry, isNew] = vertices.try_emplace(Offset(cube));
    if (isNew) entry->second = shapes::AddVertex(mesh, {MeanCrossing(cube)});
    return entry->second;
  }

  Vec3 MeanCrossing(Index cube) const {
    Vec4 sum(0);
    for (int edge = 0; edge < 24; ++edge) {
      const int along = edge / 8;
      if (edge % 8 >> along & 1) continue;
      const Index from = cube + Corner(edge % 8);
      const float a = values[Offset(from)];
      const float b = values[Offset(from + Unit(along))];
      if ((a < 0) != (b < 0)) sum += Vec4(Vec3(from) + Vec3(Unit(along)) * (a / (a - b)), 1);
    }
    return Place(Vec3(sum) / sum.w) * Vec3(cube.x > 0, 1, 1);
  }

  const Sculpture& sculpture;
  float cell;
  Vec3 origin;
  Index size;
  std::vector<int16_t> values;
  Cubes nearSurface;
  std::unordered_map<int, uint32_t> vertices;
  Mesh mesh;
};

Mesh Sculpture::MeshHalf(float cell) const { return Grid(*this, cell).Build(); }

}  // namespace fern::art
