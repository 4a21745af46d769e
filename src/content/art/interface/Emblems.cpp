/*
 * Draws the interface's emblems and marks as code, with no image files. Small helpers build
 * distance fields for a footprint, wings, a ring or ticks, and the public functions fill them into
 * a Stencil from back to front, so each later fill covers what lies under it. Painted wraps such a
 * paint routine in an Asset under an "emblem/" key and turns it into a Sprite. The key must
 * therefore be different for each picture. The vignette goes round the Stencil and computes its
 * pixels directly.
 */
#include "content/art/interface/Emblems.h"

#include <fmt/core.h>

#include "content/art/interface/Stencil.h"
#include "content/art/interface/Theme.h"

namespace fern::art {
namespace {

using S = Stencil;

const Color Outline = Rgb(0x14100C);

// Colours as 0xRRGGBB. `light` and `dark` are the top and bottom of the metal's blend, and `field`
// is the base tone of the shield's middle.
struct Metal {
  unsigned light;
  unsigned dark;
  unsigned field;
};

constexpr Metal Metals[] = {{0xFFC48A, 0x9A5220, 0x5A3018}, {0xFFFFFF, 0x7F93A4, 0x2F4A63},
                            {0xFFF0A0, 0xD08A10, 0x7A2A14}, {0xB8FFD0, 0x1F9E5A, 0x0F4632},
                            {0xFFC0B8, 0xD02838, 0x4A0E20}, {0xF0D8FF, 0x8A4AE0, 0x2A1460}};
// 30 badges over 6 metals give 5 ranks. BadgeCount has to stay a multiple of the number of metals:
// with 31 this would still be 5, and badge 30 would read Metals[6], past the end.
constexpr int Ranks = BadgeCount / std::size(Metals);

// The maker holds its own copies of `size` and `paint`, so it does not depend on this call's
// arguments still being alive when it runs.
Sprite Painted(std::string_view key, int size, std::function<void(Stencil&)> paint) {
  return Sprite::Of(Asset<Picture>(fmt::format("emblem/{}", key), [=] {
    Stencil stencil(size);
    paint(stencil);
    return stencil.Finish();
  }));
}

// The outline is the same shape grown by 0.04 and painted first, so only a rim of that width shows
// round the fill. In a picture of 192 that is 0.04 * 96, or nearly 4 pixels.
void Inked(Stencil& stencil, const S::Field& shape, Color top, Color bottom) {
  stencil.Fill(S::Grown(shape, 0.04F), Outline);
  stencil.Fill(shape, top, bottom);
}

// Three padded toes, each with its claw, round a heel.
S::Field Track(Vec2 center, float size) {
  // Mirrored reads only the right half, so the side toe and its claw are given once. The middle
  // parts reach across x = 0, which leaves no edge along the axis.
  const S::Field print = S::Mirrored(S::Union({
      S::Stroke({0, -0.5F}, {0, -0.66F}, 0.36F, 0.28F),
      S::Stroke({0, -0.4F}, {0, 0.02F}, 0.1F, 0.2F),
      S::Stroke({0, 0.02F}, {0, 0.42F}, 0.2F, 0.14F),
      S::Stroke({0.14F, -0.56F}, {0.44F, -0.26F}, 0.2F, 0.19F),
      S::Stroke({0.44F, -0.26F}, {0.62F, 0.06F}, 0.19F, 0.13F),
      S::Polygon({{-0.1F, 0.62F}, {0.1F, 0.62F}, {0, 0.98F}}),
      S::Polygon({{0.61F, 0.27F}, {0.78F, 0.19F}, {0.84F, 0.56F}}),
  }));
  // The point is taken into the print's own coordinates and the result scaled back, so that it
  // remains a true distance. Without the last factor a print of size 0.42 would report distances
  // 2.4 times too long, and Fill would skip over parts of it.
  return [=](Vec2 p) { return print((p - center) / size) * size; };
}

// Each feather down the wing ends 0.3 lower and 0.06 nearer the middle: the first tip is at (0.92,
// 0.56), the second at (0.86, 0.26).
S::Field Wings(int feathers) {
  std::vector<S::Field> parts;
  for (int i = 0; i < feathers; ++i) {
    const Vec2 tip{0.92F - 0.06F * i, 0.56F - 0.3F * i};
    parts.push_back(S::Stroke({0.45F, tip.y - 0.42F}, tip, 0.15F, 0.03F));
  }
  return S::Mirrored(S::Union(std::move(parts)));
}

// A higher rank adds to the same shield: one more star each time, wings from rank 2 with as many
// feathers a side as the rank, and a burst behind everything at rank 4.
void PaintBadge(Stencil& stencil, const Metal& metal, int rank) {
  const Color light = Rgb(metal.light);
  const Color dark = Rgb(metal.dark);
  // Growing the polygon by 0.1 also rounds its corners, since the points at one distance from a
  // corner form an arc.
  const S::Field shield = S::Grown(S::Polygon({{0, 0.72F},
                                               {0.52F, 0.54F},
                                               {0.5F, -0.2F},
                                               {0.32F, -0.56F},
                                               {0, -0.82F},
                                               {-0.32F, -0.56F},
                                               {-0.5F, -0.2F},
                                               {-0.52F, 0.54F}}),
                                   0.1F);
  // The burst and the wings come before the shield, which hides their inner ends.
  if (rank == 4) Inked(stencil, S::Star({0, 0}, 0.95F, 14, 0.74F), light, dark);
  if (rank >= 2) Inked(stencil, Wings(rank), light, dark);
  Inked(stencil, shield, light, dark);
  // Shrinking by 0.1 leads back to the bare polygon and leaves a metal rim of that width. The next
  // fill is 0.025 smaller again, which leaves a thin dark line between rim and field.
  stencil.Fill(S::Grown(shield, -0.1F), Outline);
  stencil.Fill(S::Grown(shield, -0.125F), Rgb(metal.field) * Color(1.5F, 1.5F, 1.5F, 1),
               Rgb(metal.field) * Color(0.6F, 0.6F, 0.6F, 1));
  stencil.Fill(Track({0, 0.14F}, 0.42F), light, glm::mix(light, dark, 0.8F));

  const int stars = rank + 1;
  for (int i = 0; i < stars; ++i) {
    // Centres the row and bends its ends up. Three stars stand at x = -0.3, 0 and 0.3, the outer
    // two 0.04 higher; with five the outermost are at 0.6 and 0.16 higher.
    const float x = (i - (stars - 1) / 2.0F) * 0.3F;
    Inked(stencil, S::Star({x, -0.52F + 0.45F * x * x}, 0.19F), colors::White, light);
  }
}

void PaintBurst(Stencil& stencil, Color color) {
  // The radius of 0.94 and the outline's 0.04 reach 0.98, just inside the picture's edge at 1.
  Inked(stencil, S::Star({0, 0}, 0.94F, 12, 0.76F), color, color * Color(0.75F, 0.5F, 0.4F, 1));
}

void PaintSkull(Stencil& stencil) {
  std::vector<S::Field> bone{S::Grown(S::Polygon({{-0.48F, 0.05F},
                                                  {-0.38F, 0.34F},
                                                  {-0.1F, 0.38F},
                                                  {0.48F, 0.22F},
                                                  {0.52F, 0.08F},
                                                  {-0.15F, 0.02F},
                                                  {-0.4F, -0.12F}}),
                                      0.07F),
                             S::Stroke({-0.38F, -0.16F}, {0.36F, -0.42F}, 0.11F, 0.06F)};
  // Four teeth, hanging from the upper bone and tapering almost to a point.
  for (const float x : {0.0F, 0.16F, 0.32F, 0.48F}) {
    bone.push_back(S::Stroke({x, 0.02F}, {x - 0.02F, -0.15F}, 0.06F, 0.005F));
  }
  // Joined before inking, so one outline runs round the whole skull and none cuts across where the
  // bones overlap.
  Inked(stencil, S::Union(std::move(bone)), colors::White, theme::Cream);
  // The openings are not cut out but painted over the bone in the outline's colour, so they have
  // to come last.
  stencil.Fill(S::Union({S::Disc({-0.24F, 0.2F}, 0.1F), S::Disc({0.42F, 0.18F}, 0.04F),
                         S::Stroke({0.03F, 0.19F}, {0.22F, 0.17F}, 0.07F, 0.03F)}),
               Outline);
}

// `width` counts to either side of the radius: 0.38 and 0.055 cover 0.325 to 0.435.
S::Field Ring(float radius, float width) {
  return [=](Vec2 p) { return std::abs(glm::length(p) - radius) - width; };
}

// Four ticks from one stroke: the point is folded into the eighth of the plane beside the
// right-hand arm, so (-0.1, -0.4) is looked up as (0.4, 0.1). The round ends reach `width` beyond
// `from` and `to`.
S::Field Ticks(float from, float to, float width) {
  return [tick = S::Stroke({from, 0}, {to, 0}, width)](Vec2 p) {
    p = glm::abs(p);
    return tick({std::max(p.x, p.y), std::min(p.x, p.y)});
  };
}

}  // namespace

// Ranks run within a metal: index 13 is metal 2 at rank 3. Clamping comes before the key is made,
// so an index out of range shares the key and the picture of the nearest end.
Sprite Badge(int index) {
  index = std::clamp(index, 0, BadgeCount - 1);
  return Painted(fmt::format("badge{}", index), 192, [=](Stencil& stencil) {
    PaintBadge(stencil, Metals[index / Ranks], index % Ranks);
  });
}

std::vector<Sprite> AllBadges() {
  std::vector<Sprite> badges;
  for (int i = 0; i < BadgeCount; ++i) badges.push_back(Badge(i));
  return badges;
}

Sprite HeadShotMark() {
  return Painted("head shot", 160, [](Stencil& stencil) {
    PaintBurst(stencil, theme::Red);
    PaintSkull(stencil);
  });
}

Sprite BodyShotMark() {
  return Painted("body shot", 160, [](Stencil& stencil) {
    PaintBurst(stencil, theme::Amber);
    const S::Field target =
        S::Union({Ring(0.38F, 0.055F), Ticks(0.27F, 0.54F, 0.05F), S::Disc({}, 0.09F)});
    Inked(stencil, target, colors::White, theme::Cream);
  });
}

Sprite Footprint() {
  return Painted("footprint", 192,
                 [](Stencil& stencil) { stencil.Fill(Track({}, 1), colors::White); });
}

Sprite Cartridge() {
  return Painted("cartridge", 128, [](Stencil& stencil) {
    // The picture has a single colour, so the clear gaps between rim, case and bullet are all that
    // tells them apart. The one below the bullet is 0.08 high, about 5 pixels.
    auto round = S::Union({S::Polygon({{-0.25F, -0.72F},
                                       {0.25F, -0.72F},
                                       {0.25F, 0.14F},
                                       {0.18F, 0.28F},
                                       {-0.18F, 0.28F},
                                       {-0.25F, 0.14F}}),
                           S::Polygon({{-0.18F, 0.36F},
                                       {0.18F, 0.36F},
                                       {0.15F, 0.62F},
                                       {0.08F, 0.84F},
                                       {0, 0.96F},
                                       {-0.08F, 0.84F},
                                       {-0.15F, 0.62F}}),
                           S::Stroke({-0.22F, -0.86F}, {0.22F, -0.86F}, 0.065F)});
    stencil.Fill(round, colors::White);
  });
}

Sprite Crosshair() {
  return Painted("crosshair", 96, [](Stencil& stencil) {
    const S::Field marks = S::Union({Ticks(0.42F, 0.86F, 0.055F), S::Disc({}, 0.08F)});
    // A half-clear black edge, 0.05 wide, lies under the white marks and sets them off against a
    // bright background.
    stencil.Fill(S::Grown(marks, 0.05F), {0, 0, 0, 0.55F});
    stencil.Fill(marks, colors::White);
  });
}

Sprite Arrow() {
  return Painted("arrow", 128, [](Stencil& stencil) {
    // Drawn pointing up and longer than the picture is high, because it will lie along the
    // diagonal, which reaches 1.41 from the middle.
    const S::Field upright =
        S::Mirrored(S::Union({S::Stroke({0, -1.1F}, {0, 0.8F}, 0.06F),
                              S::Polygon({{-0.1F, 1.3F}, {0.3F, 0.55F}, {-0.1F, 0.75F}}),
                              S::Stroke({0, -0.62F}, {0.22F, -0.84F}, 0.06F),
                              S::Stroke({0, -0.86F}, {0.22F, -1.08F}, 0.06F)}));
    // Turns the arrow to point to the top right: (0.7, 0.7) is looked up at about (0, 0.99). A
    // turn keeps distances, so the result needs no scaling as in Track.
    stencil.Fill([&](Vec2 p) { return upright(Vec2(p.x - p.y, p.x + p.y) * 0.7071F); },
                 colors::White);
  });
}

Sprite Vignette() {
  return Sprite::Of(Asset<Picture>("emblem/vignette", [] {
    constexpr int Size = 64;
    Picture picture{Size, Size, {}};
    for (int i = 0; i < Size * Size; ++i) {
      // Distance from the middle, where 1 is the middle of a side and a corner pixel comes to
      // 1.39. Opacity begins at 0.55 and is all but full in the corners.
      const float out = glm::length((Vec2(i % Size, i / Size) + 0.5F) * 2.0F / float{Size} - 1.0F);
      picture.pixels.emplace_back(255, 255, 255, 255 * SmoothStep(0.55F, 1.4F, out));
    }
    return picture;
  }));
}

}  // namespace fern::art
