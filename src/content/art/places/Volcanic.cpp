#include "content/art/places/Volcanic.h"

#include "content/art/places/Ground.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/art/shapes/Shapes.h"
#include "engine/render/ParticleSystem.h"

namespace fern::places {
namespace {

using shapes::Noise;

// How far a point is from the nearest seam of a crust of `plates` by `plates`, which repeats.
float FromSeam(Vec2 uv, int plates) {
  const Vec2 wobble{Noise(Vec3(Bearing(uv.x * 360, 2), uv.y * 9)),
                    Noise(Vec3(Bearing(uv.y * 360, 2), uv.x * 9))};
  const Vec2 at = uv * static_cast<float>(plates) + wobble * 0.2F;
  Vec2 nearest(9);
  for (int i = 0; i < 9; ++i) {
    const glm::ivec2 plate = glm::ivec2(glm::floor(at)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
    const glm::ivec2 repeated = (plate + plates) % plates;
    Rng rng(repeated.y * plates + repeated.x);
    const float distance = glm::distance(at, Vec2(plate) + Vec2{rng.Value(), rng.Value()});
    nearest = {std::min(nearest.x, distance), std::min(nearest.y, std::max(nearest.x, distance))};
  }
  return nearest.y - nearest.x;
}

Color Incandescent(float heat) {
  return Lerp(Lerp(Lerp(Rgb(0x3A1410), Rgb(0xD82C08), heat * 3), Rgb(0xFF8414), heat * 3 - 1),
              Rgb(0xFFDC60), heat * 3 - 2);
}

// A point on a ring round the origin that comes back to where it started as uv goes once round
// either way, so that noise read there repeats with the picture.
Vec3 OnRing(Vec2 uv, float scale) {
  const Vec2 across = Bearing(uv.y * 360, 0.6F);
  return Vec3(Bearing(uv.x * 360, 1.4F + across.x), across.y) * scale;
}

// Plates of crust, some of them cooled dark, with hotter veins that wind across them.
Color Crust(Vec2 uv) {
  const Vec2 bent = uv + 0.03F * Vec2(Noise(OnRing(uv, 2.5F)), Noise(OnRing(uv, 2.5F) + 7.0F));
  const float seams = std::exp(-FromSeam(bent, 10) * 2.4F);
  const float cooled = SmoothStep(
      0.05F, 0.45F, Noise(OnRing(uv, 1.3F) + 3.0F) + 0.3F * Noise(OnRing(uv, 4.0F) + 11.0F));
  const float vein =
      SmoothStep(0.1F, 0.0F, std::abs(Noise(OnRing(bent, 1.6F) + 20.0F))) * (1 - cooled * 0.8F);
  return Incandescent(std::max(seams * (1 - 0.55F * cooled) - 0.22F * cooled, vein * 0.97F));
}

// Fissures that branch and break off, widest and hottest in the middle, and finer cracks
// between them; not a whole crust of plates.
Color Cracks(Vec2 uv) {
  const float warmth =
      SmoothStep(0.48F, 0.05F, glm::distance(uv, Vec2(0.5F)) + 0.13F * std::abs(Noise(uv * 6.0F)));
  const Vec2 bent = uv + 0.05F * Vec2(Noise(uv * 4.0F + 3.0F), Noise(uv * 4.0F + 8.0F));
  const float seam = FromSeam(bent, 9);
  const float fine = FromSeam(bent + 0.37F, 23);
  const float breakup = 0.5F + 0.5F * Noise(uv * 8.0F + 5.0F);
  const float width = 0.13F * warmth * (0.3F + breakup);
  const float open = std::max(
      SmoothStep(width, width * 0.15F, seam) * SmoothStep(0.35F, 0.7F, warmth + breakup * 0.4F),
      SmoothStep(0.06F * warmth, 0.01F, fine) * SmoothStep(0.45F, 0.75F, warmth) *
          SmoothStep(0.45F, 0.7F, breakup));
  const float glow = SmoothStep(0.3F, 0, seam) * warmth * (0.4F + breakup * 0.6F);
  return {Vec3(Incandescent(0.2F * glow + open * (0.35F + 0.4F * warmth))),
          std::max(open, std::min(warmth * 1.1F, 0.5F) * (0.6F + 0.4F * breakup))};
}

// Down a smoothed course, a crossing at each knot: its centre, the half breadth across it and how
// far along it lies. Returns how many.
int Follow(const std::vector<Clearing>& course,
           const std::function<void(Vec2 centre, Vec2 across, float travelled)>& cross) {
  std::vector<shapes::Knot> knots{{{course[0].from, 0}, course[0].fromRadius}};
  for (const Clearing& strip : course) knots.push_back({{strip.to, 0}, strip.toRadius});
  knots = shapes::Smoothed(knots, 4);
  float travelled = 0;
  for (size_t i = 0; i < knots.size(); ++i) {
    if (i > 0) travelled += glm::distance(knots[i].position, knots[i - 1].position);
    const Vec3 along = Normalized(knots[std::min(i + 1, knots.size() - 1)].position -
                                  knots[i == 0 ? 0 : i - 1].position);
    cross(knots[i].position, Vec2(along.y, -along.x) * knots[i].radius, travelled);
  }
  return static_cast<int>(knots.size());
}

// The fringe where the lava thins over the ground is about a metre and a half wide however broad
// the flow, so that a lake does not show the ground through its near side.
void AddCrossing(Mesh& mesh, Vec2 centre, Vec2 across, float welling,
                 const std::function<Vec3(Vec2)>& groundAt,
                 const std::function<float(Vec2)>& heatAt) {
  const float fringe = std::min(0.45F, 1.6F / std::max(glm::length(across), 0.1F));
  const float inner = 0.925F - fringe / 2;
  const float outer = 0.925F + fringe / 2;
  for (float side : {-outer, -inner, 0.0F, inner, outer}) {
    const Vec2 point = centre + across * (side + 0.22F * Noise(centre / 4.0F + side * 9));
    // Broad patches that are duller or brighter, so that the picture's repeats do not line up.
    const float glow = 0.8F + 0.2F * Noise(point / 23.0F + 40.0F);
    const Color cooling = std::abs(side) == outer
                              ? Color(0.75F, 0.3F, 0.2F, 0)
                              : Color(glow, glow, glow, welling * heatAt(point));
    shapes::AddVertex(mesh, {groundAt(point), axis::Up, cooling, point / 17.0F});
  }
}

// A flow down a slope, seen across (u) and along (v), which repeats: a bright core between
// banks of darker crust, the crust's edge wandering, and long skins drifting down the middle.
Color Stream(Vec2 uv) {
  const auto along = [&](float reach, float across, float seed) {
    return Noise(Vec3(Bearing(uv.y * 360, reach), uv.x * across + seed));
  };
  const float bank = std::abs(uv.x - 0.5F) * 2 + 0.2F * along(1.6F, 2, 0);
  const float skins = SmoothStep(0.1F, 0.5F, along(0.5F, 7, 13)) * 0.35F;
  const float heat = SmoothStep(0.8F, 0.15F, bank) * (1 - skins);
  const Color glow = Incandescent(0.32F + 0.66F * heat);
  const Color crust = Lerp(Rgb(0x1E1616), Rgb(0x5A2414), SmoothStep(0.6F, 0.1F, along(3, 9, 30)));
  return {Vec3(Lerp(crust, glow, SmoothStep(0.05F, 0.4F, heat))),
          SmoothStep(1.05F, 0.85F, std::abs(uv.x - 0.5F) * 2)};
}

// A billow lit from the left, where the sun sets.
Color Puff(Vec2 uv) {
  const auto thickness = [](Vec2 at) {
    return 0.4F - glm::distance(at, Vec2(0.5F)) + 0.2F * (0.3F - shapes::Ridged(at * 3.5F));
  };
  const float lit = 0.5F + 5 * (thickness(uv) - thickness(uv + Vec2(-0.05F, 0.01F)));
  return {Vec3(Lerp(Rgb(0x80748C), colors::White, lit)), SmoothStep(0, 0.1F, thickness(uv))};
}

// Cards that face along `facing`. `size` is 1 for the column over the biggest cone.
Mesh Billows(Vec3 crater, float size, float facing) {
  constexpr int Puffs = 26;
  Rng rng(5);
  Mesh smoke;
  for (int i = Puffs - 1; i >= 0; --i) {
    const float t = static_cast<float>(i) / Puffs;
    const float radius = Lerp(19, 62, t) * size * rng.Range(0.8F, 1.1F);
    const Vec3 centre = crater + Vec3(230 * t * t * t, 125 * std::sin(t * Pi / 2), 0) * size +
                        rng.InsideUnitSphere() * radius * 0.45F;
    const Quat turn = Euler(0, facing, rng.Range(-40, 40));
    const auto corner = [&](float x, float y) { return centre + turn * Vec3(x, y, 0) * radius; };
    shapes::AddQuad(smoke, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
  }
  shapes::Paint(smoke, [&](const Vertex& vertex) {
    const Vec3 drift = (vertex.position - crater) / size;
    return Lerp(Rgb(0x74505A, SmoothStep(300, 80, drift.x)), Rgb(0xFF8C38),
                SmoothStep(70, -10, drift.y));
  });
  return smoke;
}

}  // namespace

void AddLavaFlow(Mesh& mesh, const std::vector<Clearing>& course,
                 const std::function<Vec3(Vec2)>& groundAt,
                 const std::function<float(Vec2)>& heatAt) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // It wells up out of its source rather than starting at a cut edge.
  constexpr float Welling = 9;
  const int crossings = Follow(course, [&](Vec2 centre, Vec2 across, float travelled) {
    AddCrossing(mesh, centre, across, SmoothStep(0, Welling, travelled), groundAt, heatAt);
  });
  shapes::JoinGrid(mesh, first, crossings, 5);
}

void AddLavaStream(Mesh& mesh, const std::vector<Clearing>& course,
                   const std::function<Vec3(Vec2)>& groundAt) {
  constexpr int Across = 5;
  constexpr float Repeat = 14;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  constexpr float Welling = 6;
  const int crossings = Follow(course, [&](Vec2 centre, Vec2 across, float travelled) {
    for (int column = 0; column < Across; ++column) {
      const float u = static_cast<float>(column) / (Across - 1);
      const Vec2 point = centre + across * (u * 2 - 1);
      shapes::AddVertex(mesh, {groundAt(point),
                               axis::Up,
                               Color(1, 1, 1, SmoothStep(0, Welling, travelled)),
                               {u, travelled / Repeat}});
    }
  });
  shapes::JoinGrid(mesh, first, crossings, Across);
}

void AddBanks(Mesh& mesh, const std::vector<Clearing>& course,
              const std::function<Vec3(Vec2)>& groundAt) {
  for (float side : {-1.0F, 1.0F}) {
    Mesh bank;
    const int crossings = Follow(course, [&](Vec2 centre, Vec2 across, float /*travelled*/) {
      const Vec2 out = glm::normalize(across) * side;
      const Vec2 edge = centre + across * side * 0.9F;
      const float breadth = std::min(glm::length(across), 3.0F);
      const float height = breadth * 0.11F *
                           SmoothStep(-0.3F, 0.3F, Noise(edge / 7.0F + side * 5)) *
                           (0.5F + 0.8F * std::abs(Noise(edge / 1.7F)));
      // Plates of crust slope down into the lava and glow where they go under it; the crest and
      // the long outer slope have set as dark as the shore, into which they run out.
      std::array<std::tuple<float, float, Color>, 5> profile{
          {{-1.2F, -0.3F, Rgb(0xE06A1C)},
           {-0.3F, 0.04F, Rgb(0x8A3416)},
           {0.4F, 0.1F + height, Rgb(0x3A2624)},
           {1, 0.05F + height * 0.6F, Rgb(0x2E2628)},
           {1.8F, -0.1F, Rgb(0x3A3234)}}};
      // Either way the faces turn up.
      if (side > 0) std::ranges::reverse(profile);
      for (const auto& [reach, rise, color] : profile) {
        const Vec2 at = edge + out * reach * (0.7F + 0.1F * breadth);
        shapes::AddVertex(bank, {groundAt(at) + axis::Up * rise, axis::Up, color, {}});
      }
    });
    shapes::JoinGrid(bank, 0, crossings, 5);
    shapes::SmoothShade(bank);
    shapes::Append(mesh, bank);
  }
}

Material StreamMaterial() {
  Material stream{
      .texture = Asset<Picture>("lava/stream", [] { return PaintPicture(256, Stream); }),
      .blend = Blend::Transparent,
      .unlit = true,
      .twoSided = true};
  // Downhill, slowly.
  stream.textureScroll = {0, -0.03F};
  stream.haze = 0.2F;
  return stream;
}

Material LavaMaterial() {
  Material lava{.texture = Asset<Picture>("lava/crust", [] { return PaintPicture(512, Crust); }),
                .blend = Blend::Transparent,
                .unlit = true,
                .twoSided = true};
  lava.textureScroll = {0.0016F, 0.005F};
  lava.haze = 0.2F;
  return lava;
}

void AddCracks(Mesh& mesh, Vec2 centre, float heading, float size,
               const std::function<Vec3(Vec2)>& groundAt) {
  const auto corner = [&](float turn) {
    return groundAt(centre + Bearing(heading + turn, size)) + axis::Up * 0.03F;
  };
  shapes::AddQuad(mesh, corner(0), corner(90), corner(180), corner(270));
}

Material CracksMaterial() {
  return {.texture = Asset<Picture>("lava/cracks", [] { return PaintPicture(512, Cracks); }),
          .blend = Blend::Transparent,
          .unlit = true};
}

Piece Plume(Vec3 crater, float size, float facing) {
  Material smoke{.texture = Asset<Picture>("lava/puff", [] { return PaintPicture(128, Puff); }),
                 .blend = Blend::Transparent,
                 .unlit = true,
                 .twoSided = true,
                 .wind = 1.5F};
  smoke.haze = 0.3F;
  return {{fmt::format("lava/plume/{},{}", crater.x, crater.z),
           [crater, size, facing] { return Billows(crater, size, facing); }},
          smoke};
}

void AddEmbers(Object& root, Vec3 centre, float radius) {
  root.AddChild("Embers", centre)
      .Add<ParticleSystem>(
          Emitter{.looping = true,
                  .rate = 22,
                  .radius = radius,
                  .flat = true,
                  .direction = {0.5F, 1, 0},
                  .spread = 30,
                  .speed = {0.6F, 1.6F},
                  .lifetime = {3, 6},
                  .size = {0.05F, 0.11F},
                  .colors = {Rgb(0xFFD060, 0), Rgb(0xFFB040), Rgb(0xFF6018), Rgb(0xC02008, 0)}},
          Material{.blend = Blend::Additive, .unlit = true});
}

}  // namespace fern::places
