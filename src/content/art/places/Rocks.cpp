#include "content/art/places/Rocks.h"

#include "content/art/places/Foliage.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/art/shapes/Shapes.h"

namespace fern::places {
namespace {

const Color Lava = Rgb(0x58505A);
const Color Ash = Rgb(0x8A8084);

Model Rock(Rng rng, Range range) {
  Model rock;
  shapes::Append(rock.solid, Chiselled(rng, {1.25F, 1.05F, 1.15F}, ByRange(range, 70, 36, 16)),
                 Vec3(0, 0.3F, 0));
  if (range != Range::Far) {
    shapes::Append(rock.solid,
                   Chiselled(Rng(rng.Next()), {0.55F, 0.4F, 0.5F}, ByRange(range, 24, 14, 0)),
                   Vec3(1.1F, 0.08F, 0.5F));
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

// Weathered pillars shoulder to shoulder, with bushes on their tops and vines down their sides.
Model MakeCrag(Rng rng, Range range) {
  Model crag;
  float heading = rng.Range(0, 360);
  for (float height : {8.8F, 7.0F, 5.2F, 3.4F, 2.0F}) {
    const Vec3 out = Outwards(heading += 137.5F);
    const Vec3 foot = out * (height > 8 ? 0 : 2.5F - height / 7);
    const float radius = 1.1F + height / 9;
    const Mesh pillar = Chiselled(Rng(rng.Next()), {radius, height * 0.7F, radius},
                                  ByRange(range, 64, 44, 28), 0.85F);
    shapes::Append(crag.solid, pillar,
                   Compose(foot + axis::Up * height * 0.32F, Euler(rng.Range(-4, 4), heading, 0)));
    const Vec3 top = foot + axis::Up * height * 0.95F;
    for (float side : {-70.0F, 60.0F}) {
      AddClump(crag.leaves, Rng(rng.Next()), top + Outwards(heading + side) * radius * 0.45F,
               Vec3(0.55F, 0.3F, 0.55F) * radius * rng.Range(0.7F, 1.1F), ByRange(range, 6, 4, 3));
    }
    AddUpright(crag.leaves, Leaf::Vine, top + out * radius, heading, {1.1F, -height * 0.45F});
  }
  Overgrow(crag.solid);
  // Split into tall slabs (see Detail::Rock).
  for (Vertex& vertex : crag.solid.vertices) vertex.uv = {-0.5F, -0.2F};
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
    shapes::Append(stones.solid, Chiselled(Rng(rng.Next()), Vec3(1.2F, 0.75F, 1) * size, 14),
                   Outwards(rng.Range(0, 360)) * 0.4F, Rgb(0x9A9284));
  }
  return stones;
}

}  // namespace

Mesh Chiselled(Rng rng, Vec3 radii, int triangles, float squareness) {
  constexpr int Cuts = 16;
  Mesh rock = shapes::Icosphere(2);
  shapes::Displace(rock, [&](const Vertex& vertex) {
    const Vec3 size = glm::abs(vertex.position);
    return vertex.position / Lerp(1, std::max({size.x, size.y, size.z}), squareness);
  });
  for (int cut = 0; cut < Cuts; ++cut) {
    const Vec3 facing = Normalized(rng.InsideUnitSphere());
    const float depth = rng.Range(0.68F, 0.9F) + 0.3F * squareness;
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
    const float covered =
        SmoothStep(0.45F, 0.85F, vertex.normal.y + 0.35F * shapes::Noise(at * 1.3F));
    return shapes::Shade(Lerp(stone, cover, covered), beds * Lerp(0.62F, 1, at.y + 0.2F));
  });
}

void Overgrow(Mesh& rock) { Weather(rock, Rgb(0xA89E88, 0.8F), Rgb(0x66883A)); }

const Species species::Boulder{MakeBoulder, 1.2F, 0.6F, 1.1F, 2};
const Species species::Slag{MakeSlag, 1.2F, 0.6F, 1.1F, 2};
const Species species::Crag{MakeCrag, 3.3F, 1.7F, 8, 5};
const Species species::Basalt{MakeBasalt, 2.3F, 1, 3.8F, 3.6F};
const Species species::Stones{.make = MakeStones, .undergrowth = true};

}  // namespace fern::places
