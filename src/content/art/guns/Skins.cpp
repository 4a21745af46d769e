/*
 * Paints the textures that guns wear, pixel by pixel, from functions that give a colour for a
 * point and a coat. Paint stacks one band for each coat in a single picture, and its mapping is
 * the reverse of PlaceOnCoat in Workbench.cpp, so the two must change together. GunSkin is the way
 * in: skin 0 gives a gun its own factory finish, and higher numbers pick a pattern shared by all
 * guns.
 */
#include "content/art/guns/GunDesign.h"
#include "content/art/guns/Guns.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"

namespace fern::art {
namespace {

using namespace guns;
using shapes::Fractal;
using shapes::Noise;
using shapes::Shade;

// The colour at a point of the side view, in millimetres.
using Pattern = std::function<Color(Vec2, Coat)>;

// `color` laid over `ground` wherever `field` is positive.
Color Over(Color ground, unsigned color, float field) {
  // The blend spans 0.05 of the field, so callers scale the field to set how soft the edge is:
  // Tiger's factor of 0.15 widens it to about 0.33 of its wave.
  return Lerp(ground, Rgb(color), SmoothStep(-0.025F, 0.025F, field));
}

Color Wood(Vec2 at, Color tone) {
  const float rings = at.y / 7 + 3 * Noise(at / Vec2(170, 45));
  const float figure = std::pow(Repeat(rings, 1), 3.0F);
  return Shade(tone, 0.93F - 0.24F * figure + 0.1F * Noise(at / Vec2(26, 1.6F)));
}

Color Woodland(Vec2 at, Coat coat) {
  const Vec2 p = at / Vec2(52, 30);
  Color color = Over(Rgb(0x72904A), 0xB4B474, Fractal(p, 3) - 0.14F);
  // The added offsets read the noise at another place; without them the patches of each colour
  // would follow those of the last.
  color = Over(color, 0x6C4E30, Fractal(p + 17.0F, 3) - 0.14F);
  color = Over(color, 0x283624, Fractal(p * 1.3F + 41.0F, 3) - 0.2F);
  return Shade(color, coat == Coat::Frame ? 0.88F : 1);
}

Color Tiger(Vec2 at, Coat) {
  const Color fur = Lerp(Rgb(0xFFE0A8), Rgb(0xFF8C1C), SmoothStep(-110, -20, at.y));
  const float wave = std::sin((at.x + at.y * 0.55F) / 6.5F + 3.2F * Noise(at / 42.0F));
  return Over(fur, 0x201A18, (wave - 0.42F + 0.7F * Noise(at / Vec2(20, 34) + 9.0F)) * 0.15F);
}

Color Glacier(Vec2 at, Coat coat) {
  // Rounding down gives a whole slanted cell one value, hence flat shards with hard edges.
  const Vec2 shard = glm::floor(Vec2(at.x + at.y, at.x * 0.4F - at.y) / 11.0F);
  const float depth = Fractal(shard / 3.3F, 2) + (coat == Coat::Frame ? 0.16F : -0.08F);
  return Rgb(depth > 0.32F   ? 0x2C5088
             : depth > 0.1F  ? 0x58A8E0
             : depth > -0.1F ? 0x9CC4E4
                             : 0xD8E4F0);
}

Color Magma(Vec2 at, Coat) {
  // The noise passes through zero along winding lines, and those lines become the cracks.
  const float fromCrack = std::abs(Fractal(at / Vec2(58, 40), 2));
  const Color heat = Lerp(Rgb(0xFFE060), Rgb(0xE83810), SmoothStep(0.01F, 0.06F, fromCrack));
  const Color crust = Shade(Rgb(0x38303A), 1 + 0.3F * Noise(at / 7.0F));
  return Lerp(heat, crust, SmoothStep(0.04F, 0.13F, fromCrack));
}

// Engraved gold, and crimson scales edged with it.
Color Dragon(Vec2 at, Coat coat) {
  if (coat == Coat::Frame) {
    const float scroll = std::abs(std::sin(7 * Noise(at / 26.0F)));
    return Lerp(Rgb(0xC08418), Rgb(0xFFD450), SmoothStep(0.1F, 0.45F, scroll));
  }
  const Vec2 grid = at / Vec2(11, 22);
  const auto reach = [&](float column) {
    const float across = Repeat(grid.y + column / 2, 1) - 0.5F;
    return glm::length(Vec2((grid.x - column) / 2, across)) / 0.56F;
  };
  const float column = std::ceil(grid.x);
  // The scale in front lies over the one behind. At grid (2.3, 0), column 3 gives a reach of 1.09,
  // which is outside it, so column 2 is used, with 0.27.
  const float out = reach(column) < 1 ? reach(column) : reach(column - 1);
  return Over(Lerp(Rgb(0x500810), Rgb(0xE82C24), out), 0xFFC040, (out - 0.88F) * 0.4F);
}

Picture Paint(int width, const Pattern& pattern) {
  const int band = width / 4;
  Picture picture{width, band * 2, {}};
  // Rows are stored from the last to the first. At width 1024 a band is 256 rows high, so row 300
  // is row 44 of coat 1.
  for (int row = picture.height - 1; row >= 0; --row) {
    for (int column = 0; column < width; ++column) {
      const Vec2 share = (Vec2(column, row % band) + 0.5F) / Vec2(width, band);
      const Color color = pattern(CoatCorner + share * CoatSize, static_cast<Coat>(row / band));
      picture.pixels.emplace_back(glm::clamp(color, 0.0F, 1.0F) * 255.0F);
    }
  }
  return picture;
}

Picture FactoryFinish(const Livery& livery) {
  return Paint(livery.wooden ? 1024 : 512, [&](Vec2 at, Coat coat) {
    const Color tone = Rgb(coat == Coat::Frame ? livery.frame : livery.furniture);
    if (livery.wooden && coat == Coat::Furniture) return Wood(at, tone);
    return Shade(tone, 1 + 0.09F * Noise(at / Vec2(46, 16)) + 0.06F * Noise(at / Vec2(11, 4)));
  });
}

}  // namespace

Texture GunSkin(int gun, int skin) {
  if (skin == 0) {
    // The livery is copied into the lambda, which therefore doesn't depend on this local.
    const Livery livery = DesignOf(gun).livery;
    return Asset<Picture>(fmt::format("gun finish {}", gun), [=] { return FactoryFinish(livery); });
  }
  static constexpr std::array Patterns{Woodland, Tiger, Glacier, Magma, Dragon};
  static_assert(Patterns.size() == RewardSkin);
  // Skin 1 is the first pattern, and a number outside the list throws here, before any painting
  // starts.
  return Asset<Picture>(fmt::format("gun skin {}", skin),
                        [pattern = Patterns.at(skin - 1)] { return Paint(1024, pattern); });
}

}  // namespace fern::art
