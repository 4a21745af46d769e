/*
 * Models a straw target and a ford in code and hangs them on an object the caller supplies. The
 * makers take no arguments and draw on no outside state, so each fixed asset key stands for one
 * shape. The caller gets back the part it may want to handle further: the target's disc, or the
 * renderer of the water.
 */
#include "content/art/places/Props.h"

#include "content/art/places/Ground.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/art/shapes/Shapes.h"

namespace fern::places {
namespace {

using namespace shapes;

constexpr float DiscHeight = 1.55F;

Mesh Easel() {
  const Color wood = Rgb(0x7A5230);
  Mesh half;
  Append(half, Cylinder({0.85F, -0.2F, 0.05F}, {-0.1F, 2.75F, -0.32F}, 0.06F, 6), wood);
  Append(half, Cylinder({0.5F, 0.66F, -0.1F}, {0.5F, 0.72F, 0.3F}, 0.04F, 6), wood);
  // Only the side leg and peg are mirrored; the rear leg and crossbar span the middle and are
  // added once, afterwards.
  Mesh easel = Mirrored(half);
  Append(easel, Cylinder({0, -0.2F, -1.5F}, {0, 2.6F, -0.28F}, 0.06F, 6), Shade(wood, 0.85F));
  Append(easel, Cylinder({-0.8F, 0.62F, 0}, {0.8F, 0.62F, 0}, 0.05F, 6), wood);
  return easel;
}

// Modelled lying on its back: coils of straw, and the painted rings on top.
Mesh Disc() {
  constexpr float Face = TargetThickness / 2;
  constexpr float Rim = TargetRadius;
  Mesh disc = Lathe({{0, -Face},
                     {Rim - 0.06F, -Face},
                     {Rim, -Face / 2},
                     {Rim - 0.03F, 0},
                     {Rim, Face / 2},
                     {Rim - 0.06F, Face},
                     {Rim - 0.12F, Face}},
                    28);
  // Comes before the rings are added, so that the straw colour does not cover them.
  Paint(disc, [](const Vertex& at) {
    return Shade(Rgb(0xD2AC58), 1 + 0.3F * Noise(at.position * 9.0F));
  });
  constexpr unsigned Rings[] = {0xF0E8D4, 0x2C2C30, 0x2E86C8, 0xD8342A, 0xFFC830};
  // Five rings share 0.9 - 0.12 = 0.78, so each is 0.156 wide. They fill the top that the lathed
  // profile leaves open, and the max below keeps rounding from taking the last radius under 0.
  constexpr float Width = (Rim - 0.12F) / std::size(Rings);
  for (float outer = Rim - 0.12F; const unsigned paint : Rings) {
    Append(disc, Lathe({{outer, Face}, {std::max(outer - Width, 0.0F), Face}}, 28), Rgb(paint));
    outer -= Width;
  }
  return Transformed(disc, Compose({}, Euler(90, 0, 0)));
}

// Where the shore lies in that direction, times `share`.
Vec3 Shore(float heading, float share) {
  const Vec2 out = Bearing(heading, 1);
  // The noise depends on the direction alone, so the sheet and the stones follow the same
  // shoreline, and it meets itself after a full turn. Where the noise is 0, a share of 1 reaches
  // half of FordSize.
  const float reach = share * (0.5F + 0.1F * Noise(out * 1.4F + 5.0F));
  return {out.x * reach * FordSize.x, FordSize.y, out.y * reach * FordSize.z};
}

Mesh Sheet() {
  constexpr int Spokes = 41;
  const std::pair<float, Color> rings[] = {{0, Rgb(0x2C94A4, 0.92F)},
                                           {0.7F, Rgb(0x44AEB4, 0.88F)},
                                           {0.95F, Rgb(0x98D8CC, 0.7F)},
                                           {1.05F, Rgb(0x98D8CC, 0)}};
  Mesh sheet;
  for (const auto& [share, color] : rings) {
    for (int spoke = 0; spoke < Spokes; ++spoke) {
      // The last spoke, at 360 degrees, repeats the first to close the sheet.
      const Vec3 at = Shore(360.0F * static_cast<float>(spoke) / (Spokes - 1), share);
      AddVertex(sheet, {at, axis::Up, color, OnMap(at) / 5.0F});
    }
  }
  JoinGrid(sheet, 0, std::size(rings), Spokes);
  return sheet;
}

// None lies where the path runs in and out, along z.
Mesh Stones() {
  Rng rng(7);
  Mesh stones;
  for (float heading = 0; heading < 360; heading += rng.Range(4, 11)) {
    const Vec3 at = Flat(Shore(heading, rng.Range(0.98F, 1.08F)));
    // Leaves a gap 4 m wide, measured between stone centres, at both ends.
    if (std::abs(at.x) < 2) continue;
    const Vec3 size = Vec3(1.2F, 0.7F, 0.9F) * rng.Range(0.25F, 0.62F);
    Append(stones, Icosphere(1), Compose(at, Euler(rng.InsideUnitSphere() * 70.0F), size),
           Shade(Rgb(0x8E8C82), rng.Range(0.75F, 1.1F)));
  }
  FlatShade(stones);
  return stones;
}

// Repeats both ways.
Picture Ripples() {
  return PaintPicture(128, [](Vec2 uv) {
    // Each texture axis goes round a circle, so 0 and 1 read the same noise and the edges match.
    // Brightness peaks at 1 where the swell crosses 0 and falls to 0.8 once it is 0.12 away.
    const Vec2 across = Bearing(uv.x * 360, 0.8F);
    const Vec2 along = Bearing(uv.y * 360, 0.8F);
    const float swell = Noise(Vec3(across.x + along.y, across.y * 1.7F, along.x * 1.7F));
    return Shade(colors::White, 0.8F + 0.2F * SmoothStep(0.12F, 0, std::abs(swell)));
  });
}

}  // namespace

Object& AddStrawTarget(Object& root) {
  root.Add<MeshRenderer>(Asset<Mesh>("target/easel", Easel), Material{}, Shadow::Moving);
  // Tilted like the easel's front legs, which lean 0.37 back over a height of 2.95, about 7
  // degrees.
  Object& disc = root.AddChild("Disc", {0, DiscHeight, 0.08F}, Euler(-7, 0, 0));
  disc.Add<MeshRenderer>(Asset<Mesh>("target/disc", Disc), Material{}, Shadow::Moving);
  return disc;
}

Renderer& AddFord(Object& root) {
  root.AddChild("Stones").Add<MeshRenderer>(Asset<Mesh>("ford/stones", Stones),
                                            Material{.detail = Detail::Rock}, Shadow::Static);
  return root.Add<MeshRenderer>(Asset<Mesh>("ford/sheet", Sheet),
                                Material{.texture = Asset<Picture>("ford/ripples", Ripples),
                                         .blend = Blend::Transparent,
                                         .gloss = 0.6F,
                                         .detail = Detail::Water,
                                         .detailSize = 1.1F,
                                         .detailStrength = 0.6F});
}

}  // namespace fern::places
