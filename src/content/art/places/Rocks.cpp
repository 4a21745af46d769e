#include "content/art/places/Rocks.h"

#include "content/art/places/Foliage.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/art/shapes/Shapes.h"

namespace fern::places {
namespace {

const Color Lava = Rgb(0x4A4044);
const Color Ash = Rgb(0x74686A);

Model Rock(Rng rng, Range range) {
  Model rock;
  shapes::Append(rock.solid, Chiselled(rng, {1.25F, 1.05F, 1.15F}, ByRange(range, 70, 36, 16)), Vec3(0, 0.3F, 0));
  if (range != Range::Far) {
    shapes::Append(rock.solid, Chiselled(Rng(rng.Next()), {0.55F, 0.4F, 0.5F}, ByRange(range, 24, 14, 0)), Vec3(1.1F, 0.08F, 0.5F));
  }
  return rock;
}

Model MakeBoulder(Rng rng, Range range) {
  Model boulder = Rock(rng, range);
  Overgrow(boulder.solid);
  return boulder;
}

Model MakeSlag(Rng rng, Range range) {
  Model slag = Rock(rng, range);
  Weather(slag.solid, Lava, Ash);
  return slag;
}

// Blocks piled into a tower, with bushes on its ledges.
Model MakeCrag(Rng rng, Range range) {
  Model crag;
  for (float level : {0.0F, 1.0F, 2.0F}) {
    const Vec3 centre = Outwards(rng.Range(0, 360)) * 0.3F * level + axis::Up * (1.2F + 2.7F * level);
    const Vec3 radii{3.7F - 0.55F * level, 3.6F - 0.5F * level, 3.5F - 0.55F * level};
    shapes::Append(crag.solid, Chiselled(Rng(rng.Next()), radii, ByRange(range, 90, 56, 36)), centre);
    for (int i = 0; i < 2; ++i) {
      const Vec3 ledge = centre + Outwards(rng.Range(0, 360)) * radii.x * (0.72F - 0.14F * level) + axis::Up * radii.y * (0.4F + 0.18F * level);
      AddClump(crag.leaves, Rng(rng.Next()), ledge, {1.1F, 0.7F, 1.1F}, ByRange(range, 6, 4, 3));
    }
  }
  Overgrow(crag.solid);
  return crag;
}

// Six-sided columns, tallest in the middle.
Model MakeBasalt(Rng rng, Range range) {
  constexpr float Radius = 0.56F;
  Model basalt;
  for (int i = 0; i < ByRange(range, 19, 13, 7); ++i) {
    const int ring = (i + 5) / 6;
    const float distance = std::array{0.0F, 1.0F, 1.73F, 2.0F}[ring];
    const Vec3 foot = Outwards(static_cast<float>(i * 60 + (ring == 2 ? 30 : 0))) * distance;
    const float height = std::array{5.0F, 3.9F, 2.0F, 0.9F}[ring] * rng.Range(0.6F, 1.15F);
    Mesh column = shapes::Lathe({{Radius, -0.5F}, {Radius, height}, {0, height}}, 6);
    shapes::FlatShade(column);
    Weather(column, shapes::Shade(Lava, rng.Range(0.85F, 1.2F)), Ash);
    shapes::Append(basalt.solid, column, foot);
  }
  return basalt;
}

Model MakeStones(Rng rng, Range range) {
  Model stones;
  for (int i = 0; i < ByRange(range, 3, 1, 0); ++i) {
    const float size = 0.24F / static_cast<float>(1 + i);
    shapes::Append(stones.solid, Chiselled(Rng(rng.Next()), Vec3(1.2F, 0.75F, 1) * size, 14), Outwards(rng.Range(0, 360)) * 0.4F, Rgb(0x9A9284));
  }
  return stones;
}

}  // namespace

Mesh Chiselled(Rng rng, Vec3 radii, int triangles) {
  constexpr int Cuts = 16;
  Mesh rock = shapes::Icosphere(2);
  for (int cut = 0; cut < Cuts; ++cut) {
    const Vec3 facing = Normalized(rng.InsideUnitSphere());
    const float depth = rng.Range(0.68F, 0.9F);
    shapes::Displace(rock, [&](const Vertex& vertex) {
      return vertex.position - facing * std::max(glm::dot(vertex.position, facing) - depth, 0.0F);
    });
  }
  shapes::Reduce(rock, triangles);
  shapes::Displace(rock, [&](const Vertex& vertex) { return vertex.position * radii; });
  shapes::FlatShade(rock);
  return rock;
}

void Weather(Mesh& rock, Color stone, Color cover) {
  shapes::Paint(rock, [&](const Vertex& vertex) {
    const Vec3 at = vertex.position;
    const float beds = 1 + 0.16F * shapes::Noise(at * Vec3(0.3F, 1.3F, 0.3F));
    const float covered = SmoothStep(0.45F, 0.85F, vertex.normal.y + 0.35F * shapes::Noise(at * 1.3F));
    return shapes::Shade(Lerp(stone, cover, covered), beds * Lerp(0.62F, 1, at.y + 0.2F));
  });
}

void Overgrow(Mesh& rock) { Weather(rock, Rgb(0x9C9584), Rgb(0x66883A)); }

const Species species::Boulder{MakeBoulder, 1.2F, 0.6F, 1.1F, 2};
const Species species::Slag{MakeSlag, 1.2F, 0.6F, 1.1F, 2};
const Species species::Crag{MakeCrag, 3.3F, 1.9F, 8, 5};
const Species species::Basalt{MakeBasalt, 2.3F, 1, 3.8F, 3.6F};
const Species species::Stones{.make = MakeStones, .undergrowth = true};

}  // namespace fern::places
