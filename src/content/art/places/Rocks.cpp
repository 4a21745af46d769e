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

// A face turned towards `outwards`, with no grain, since lava cools as glass, not wood.
void AddFacet(Mesh& mesh, std::array<Vec3, 4> corners, Vec3 outwards, Color color) {
  if (glm::dot(glm::cross(corners[2] - corners[0], corners[3] - corners[1]), outwards) < 0)
    std::swap(corners[1], corners[3]);
  const auto first = mesh.vertices.size();
  shapes::AddQuad(mesh, corners[0], corners[1], corners[2], corners[3], color);
  for (auto i = first; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv = {};
}

// One column of cooled lava: an uneven hexagon that leans a little, cracked across into drums
// unless it is far, with a top that broke off at a slant. Only near are its edges chipped, which
// farther off would be too fine to see.
void AddColumn(Mesh& mesh, Rng& rng, Vec3 foot, float radius, float height, Range range) {
  std::array<Vec2, 6> corners;
  const float turn = rng.Range(0, 60);
  for (int i = 0; i < 6; ++i) {
    const float angle = glm::radians(turn + static_cast<float>(i) * 60 + rng.Range(-8, 8));
    corners[i] = Vec2(std::cos(angle), std::sin(angle)) * radius * rng.Range(0.85F, 1.12F);
  }
  const Vec2 lean{rng.Range(-0.1F, 0.1F), rng.Range(-0.1F, 0.1F)};
  const Vec2 slant = Vec2(rng.Range(-1, 1), rng.Range(-1, 1)) * rng.Range(0.1F, 0.45F);
  const auto at = [&](Vec2 corner, float y, float inset = 1) {
    const Vec2 flat = corner * inset + lean * y;
    return foot + Vec3(flat.x, y, flat.y);
  };
  const Color rock = Lerp(Rgb(0x2A282E), Rgb(0x48444C), rng.Value());
  const Color rust = Lerp(rock, Rgb(0x5A4038), rng.Value() * 0.4F);
  float bottom = -0.5F;
  while (bottom < height - 0.05F) {
    const bool last = bottom + radius * 3.2F >= height || range == Range::Far;
    const float top = last ? height : bottom + radius * rng.Range(1.6F, 3);
    const Color drum = shapes::Shade(Lerp(rock, rust, rng.Value()), rng.Range(0.85F, 1.1F));
    const float chip = range == Range::Near ? radius * 0.12F : 0;
    const auto topAt = [&](int i) { return top + (last ? glm::dot(corners[i], slant) : 0) - chip; };
    for (int i = 0; i < 6; ++i) {
      const int j = (i + 1) % 6;
      const Vec3 outwards = at(corners[i] + corners[j], 0) - foot;
      const Color side = shapes::Shade(drum, rng.Range(0.8F, 1.15F));
      AddFacet(mesh,
               {at(corners[i], bottom), at(corners[j], bottom), at(corners[j], topAt(j)),
                at(corners[i], topAt(i))},
               outwards, side);
      if (chip > 0) {
        AddFacet(mesh,
                 {at(corners[i], topAt(i)), at(corners[j], topAt(j)),
                  at(corners[j], topAt(j) + chip, 0.85F), at(corners[i], topAt(i) + chip, 0.85F)},
                 outwards + axis::Up * radius, shapes::Shade(side, 1.1F));
      }
    }
    if (last) {
      // Ash settles on the top.
      const Color lid = Lerp(drum, Rgb(0x8A8084), rng.Range(0.3F, 0.7F));
      const float inset = chip > 0 ? 0.85F : 1;
      for (int i = 1; i < 5; ++i) {
        shapes::AddTriangle(mesh, at(corners[0], topAt(0) + chip, inset),
                            at(corners[i + 1], topAt(i + 1) + chip, inset),
                            at(corners[i], topAt(i) + chip, inset), lid);
      }
    }
    bottom = top;
  }
}

// A drum that has broken off and lies on its side.
void AddFallenDrum(Mesh& mesh, Rng& rng, Vec3 at, float radius) {
  const float length = radius * rng.Range(1.5F, 2.6F);
  Mesh drum;
  AddColumn(drum, rng, {}, radius, length, Range::Far);
  shapes::Append(mesh, drum,
                 Compose(at + axis::Up * radius * 0.55F,
                         Euler(0, rng.Range(0, 360), 0) * Euler(90 + rng.Range(-12, 12), 0, 0)));
}

// Ash on what faces up, and darker stone low down, where the sky's light does not reach.
void DustWithAsh(Mesh& rock) {
  shapes::Paint(rock, [](const Vertex& vertex) {
    const Vec3 at = vertex.position;
    const float covered = SmoothStep(0.5F, 0.9F, vertex.normal.y + 0.3F * shapes::Noise(at * 1.7F));
    const float streaks = 1 + 0.18F * shapes::Noise(at * 1.3F);
    return shapes::Shade(Lerp(vertex.color, Rgb(0x968A8C), covered),
                         streaks * Lerp(0.55F, 1, std::min(at.y * 0.8F + 0.2F, 1.0F)));
  });
}

// Six-sided columns packed together, broken off at uneven heights, with fallen drums at their feet.
Model MakeBasalt(Rng rng, Range range) {
  constexpr float Radius = 0.56F;
  Model basalt;
  const float peak = rng.Range(3.6F, 5.4F);
  for (int i = 0; i < ByRange(range, 19, 13, 7); ++i) {
    const int ring = (i + 5) / 6;
    const float distance = std::array{0.0F, 1.0F, 1.73F, 2.0F}[ring];
    const Vec3 foot =
        Outwards(static_cast<float>(i * 60 + (ring == 2 ? 30 : 0))) * distance * Radius * 1.9F +
        Vec3(rng.Range(-0.06F, 0.06F), 0, rng.Range(-0.06F, 0.06F));
    const float stump = rng.Chance(0.2F) ? rng.Range(0.15F, 0.4F) : 1;
    const float height = std::max(
        peak * std::array{1.0F, 0.78F, 0.45F, 0.22F}[ring] * rng.Range(0.55F, 1.2F) * stump, 0.35F);
    AddColumn(basalt.solid, rng, foot, Radius * rng.Range(0.82F, 1), height, range);
  }
  if (range == Range::Near) {
    for (int i = 0; i < 3; ++i)
      AddFallenDrum(basalt.solid, rng, Outwards(rng.Range(0, 360)) * rng.Range(2.2F, 2.9F),
                    Radius * rng.Range(0.7F, 0.9F));
  }
  DustWithAsh(basalt.solid);
  return basalt;
}

// A small loose stone of `radii`, in few faces since there are so many: a lumpy ring that sinks
// into the ground, a narrower shoulder turned half a face from it, and a low, off-centre crown,
// so that it lies on a broad side rather than standing on a point.
Mesh Pebble(Rng rng, Vec3 radii) {
  constexpr int Sides = 6;
  constexpr float Face = 360.0F / Sides;
  const float turn = rng.Range(0, Face);
  const float shoulder = rng.Range(0.45F, 0.7F);
  const auto around = [&](float heading, float reach, float y) {
    return Vec3(Outwards(heading) * reach + axis::Up * y) * radii;
  };
  std::array<Vec3, Sides> foot;
  std::array<Vec3, Sides> upper;
  for (int i = 0; i < Sides; ++i) {
    const float heading = turn + static_cast<float>(i) * Face;
    foot[i] = around(heading + rng.Range(-12, 12), rng.Range(0.75F, 1.1F), -0.3F);
    upper[i] = around(heading + Face / 2 + rng.Range(-12, 12), rng.Range(0.5F, 0.8F),
                      shoulder + rng.Range(-0.15F, 0.15F));
  }
  const Vec3 crown = around(rng.Range(0, 360), rng.Range(0, 0.3F), rng.Range(0.8F, 1));
  Mesh pebble;
  const Vec3 middle = axis::Up * radii.y * 0.3F;
  const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
    if (glm::dot(glm::cross(b - a, c - a), a + b + c - middle * 3.0F) < 0) std::swap(b, c);
    shapes::AddTriangle(pebble, a, b, c, shapes::Shade(colors::White, rng.Range(0.85F, 1.1F)));
  };
  for (int i = 0; i < Sides; ++i) {
    const int next = (i + 1) % Sides;
    face(foot[i], upper[i], foot[next]);
    face(foot[next], upper[i], upper[next]);
    face(upper[next], upper[i], crown);
  }
  return pebble;
}

// A pinnacle of columns left standing where the flow round it wore away: the tallest in the
// middle and the others shorter the farther out they stand, so that it tapers in broken steps.
Model MakeSpire(Rng rng, Range range) {
  Model spire;
  const float peak = rng.Range(24, 30);
  const int columns = ByRange(range, 19, 13, 8);
  for (int i = 0; i < columns; ++i) {
    const float out = 7.5F * std::sqrt(static_cast<float>(i) / static_cast<float>(columns));
    const Vec3 foot = Outwards(static_cast<float>(i) * 137.5F) * out;
    const float height = peak * (1 - out / 9) * rng.Range(0.55F, 1.05F);
    AddColumn(spire.solid, rng, foot, rng.Range(1.9F, 2.5F), std::max(height, 2.0F), range);
  }
  DustWithAsh(spire.solid);
  return spire;
}

// A small cone of cinders whose rim broke open along +z, where lava ran out: a ring of slopes
// round a crater that still glows, low where it breached.
Model MakeBrokenCone(Rng rng, Range range) {
  const int spokes = ByRange(range, 36, 24, 16);
  constexpr std::array<Vec2, 6> Profile{
      {{0, -1}, {0.45F, 0.2F}, {0.55F, 1}, {0.7F, 0.95F}, {1.3F, 0.35F}, {2, -0.3F}}};
  const float height = rng.Range(7, 9);
  const float rim = rng.Range(4.8F, 5.5F);
  Model cone;
  Mesh& mesh = cone.solid;
  for (const Vec2& ring : Profile) {
    for (int spoke = 0; spoke <= spokes; ++spoke) {
      const float heading = 360.0F * static_cast<float>(spoke) / static_cast<float>(spokes);
      const Vec3 out = Outwards(heading);
      const float breach = SmoothStep(45, 10, std::abs(std::remainder(heading, 360.0F)));
      const float rise = ring.y > 0 ? ring.y * (1 - 0.75F * breach) : ring.y;
      const float rough = 1 + 0.12F * shapes::Noise(out * 3.0F + height);
      const Vec3 at = out * ring.x * rim * rough + axis::Up * rise * height * rough;
      const Color rock = Lerp(Rgb(0x3A2E30), Rgb(0x5C3428), shapes::Noise(at / 3.0F) * 0.5F + 0.5F);
      // Red-hot scoria inside and down the breach.
      const float hot =
          std::max(SmoothStep(0.5F, 0.1F, ring.x), breach * SmoothStep(1.4F, 0.5F, ring.x));
      shapes::AddVertex(mesh, {at, axis::Up, Lerp(rock, Rgb(0xE05A1C), hot), Vec2(0)});
    }
  }
  shapes::JoinGrid(mesh, 0, Profile.size(), spokes + 1);
  shapes::SmoothShade(mesh);
  return cone;
}

Model MakeStones(Rng rng, Range range) {
  Model stones;
  for (int i = 0; i < ByRange(range, 3, 1, 0); ++i) {
    const float size = 0.24F / static_cast<float>(1 + i);
    shapes::Append(stones.solid, Pebble(Rng(rng.Next()), Vec3(1.2F, 0.6F, 1) * size),
                   Outwards(rng.Range(0, 360)) * 0.4F, Rgb(0x9A9284));
  }
  return stones;
}

// Dark, sharp lumps of cooled lava of up to `largest`, dusted with ash, scattered up to `spread`
// from the middle and each next one smaller by about `shrink`.
void AddCinders(Mesh& mesh, Rng& rng, int count, float spread, Vec3 largest, float shrink) {
  for (int i = 0; i < count; ++i) {
    const float size = rng.Range(0.25F, 1) / (1 + shrink * static_cast<float>(i));
    const Color rock = Lerp(Rgb(0x242126), Rgb(0x443A3E), rng.Value());
    // Each is its own shape, and lies a little tipped.
    const Vec3 squashed{rng.Range(0.75F, 1.3F), rng.Range(0.6F, 1.15F), rng.Range(0.75F, 1.3F)};
    Mesh lump = Pebble(Rng(rng.Next()), largest * squashed * size);
    shapes::Paint(lump, [&](const Vertex& vertex) {
      return Lerp(rock, Ash, SmoothStep(0.6F, 0.95F, vertex.normal.y) * 0.5F);
    });
    const Vec3 at = Outwards(rng.Range(0, 360)) * rng.Range(0, spread);
    shapes::Append(mesh, lump,
                   Compose(at, Euler(rng.Range(-12, 12), rng.Range(0, 360), rng.Range(-12, 12))));
  }
}

Model MakeCinders(Rng rng, Range range) {
  Model cinders;
  AddCinders(cinders.solid, rng, ByRange(range, 4, 1, 0), 0.9F, Vec3(1.3F, 0.55F, 1) * 0.2F, 0.3F);
  return cinders;
}

// A heap of clinker where a flow broke up as it set, or scree at the foot of a slope: a few big
// lumps among many small ones.
Model MakeScree(Rng rng, Range range) {
  Model scree;
  AddCinders(scree.solid, rng, ByRange(range, 8, 2, 1), 1, Vec3(0.5F, 0.34F, 0.42F), 0.12F);
  return scree;
}

// A low drift of ash the wind heaped against the foot of a crest along +x: a short, crisp face on
// that side and a long tail that thins away downwind, sunk at its foot so that it rises out of
// the ground rather than sitting on it. Flat faces and cinders caught in it make it read as loose
// ash and grit, of the ground's own grey-brown.
Model MakeAshDrift(Rng rng, Range range) {
  const int spokes = ByRange(range, 12, 9, 6);
  constexpr std::array Rings{0.0F, 0.35F, 0.7F, 1.0F};
  const Vec3 size{rng.Range(1.3F, 2.3F), rng.Range(0.1F, 0.22F), rng.Range(0.7F, 1.2F)};
  const float crest = size.x * rng.Range(0.35F, 0.55F);
  const float ridge = size.z * rng.Range(0.3F, 0.5F);
  std::vector<float> wobble;
  for (int spoke = 0; spoke < spokes; ++spoke) wobble.push_back(rng.Range(0.8F, 1.2F));
  const Color ash = Lerp(Rgb(0x544A4A), Rgb(0x74645A), rng.Value());
  Model drift;
  Mesh& mesh = drift.solid;
  for (const float ring : Rings) {
    for (int spoke = 0; spoke <= spokes; ++spoke) {
      const float angle = 2 * Pi * static_cast<float>(spoke) / static_cast<float>(spokes);
      const Vec2 out{std::cos(angle), -std::sin(angle)};
      // The crest is a short ridge across the wind; each spoke runs from it out to the foot.
      const Vec2 top{crest, out.y * ridge};
      const Vec2 foot = out * Vec2(size.x, size.z) * wobble[spoke % spokes];
      const Vec2 flat = Lerp(top, foot, ring);
      const float windward = SmoothStep(-0.2F, 0.4F, out.x);
      const float rise = Lerp(std::pow(1 - ring, 1.8F), 1 - std::pow(ring, 3.0F), windward);
      const Vec3 at{flat.x, size.y * rise - 0.08F * ring, flat.y};
      const float grain = shapes::Noise(at * 4.0F + size * 7.0F);
      // Cinders caught in the ash, thickest on the bare windward face.
      const bool cinder = grain > 0.35F - 0.3F * windward * ring;
      const Color tone =
          cinder ? Rgb(0x2C2628) : shapes::Shade(ash, 1 + 0.18F * shapes::Noise(at * 2.3F));
      shapes::AddVertex(mesh, {at, axis::Up, tone, Vec2(0)});
    }
  }
  shapes::JoinGrid(mesh, 0, Rings.size(), spokes + 1);
  shapes::FlatShade(mesh);
  return drift;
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
// Its fallen drums lie beyond its body. The outcrops along the skyline are of many shapes.
const Species species::Basalt{.make = MakeBasalt,
                              .footRadius = 2.3F,
                              .topRadius = 1,
                              .height = 3.8F,
                              .shade = 3.6F,
                              .variants = 6,
                              .spread = 3.7F};
// Each of these few stands in a place of its own.
const Species species::Spire{.make = MakeSpire};
const Species species::Butte{.make = MakeBasalt, .variants = 2};
const Species species::BrokenCone{.make = MakeBrokenCone, .variants = 2};
const Species species::Stones{.make = MakeStones, .undergrowth = true};
const Species species::Cinders{.make = MakeCinders, .undergrowth = true};
const Species species::Scree{.make = MakeScree, .undergrowth = true};
const Species species::AshDrift{.make = MakeAshDrift, .undergrowth = true};

}  // namespace fern::places
