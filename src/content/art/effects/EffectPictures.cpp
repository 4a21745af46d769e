/*
 * Paints the particle pictures in code, so that no image files are needed. Each public function
 * hands a formula for one pixel's colour to a shared painter, which runs it over a square grid,
 * clamps the result and softens the rim. The formulas work on position and radius, with noise for
 * ragged shapes and a folding step for those with repeated arms.
 */
#include "content/art/effects/EffectPictures.h"

#include <fmt/core.h>

#include "content/art/shapes/Noise.h"

namespace fern::art::motes {
namespace {

using shapes::Fractal;
using shapes::Noise;

constexpr int Side = 96;

// `shade` gets a place in -1..1, y up, and its distance from the middle.
Texture Drawn(std::string_view name, Color (*shade)(Vec2 at, float radius)) {
  // The name is the asset's key, so two pictures must not share one.
  return Asset<Picture>(fmt::format("mote/{}", name), [shade] {
    Picture picture{Side, Side};
    for (int i = 0; i < Side * Side; ++i) {
      // Samples pixel centres, top row first: pixel 0 lies at (-0.99, 0.99).
      const Vec2 at = (Vec2(i % Side, Side - 1 - i / Side) + 0.5F) / (Side / 2.0F) - 1.0F;
      Color color = glm::clamp(shade(at, glm::length(at)), 0.0F, 1.0F);
      // Fades out before the border, so that the square's edges and corners don't show on a
      // particle.
      color.a *= SmoothStep(1, 0.94F, glm::length(at));
      picture.pixels.emplace_back(color * 255.0F);
    }
    return picture;
  });
}

Color Grey(float brightness, float alpha) { return {Vec3(brightness), alpha}; }

// The place turned into the first of `arms` equal wedges and mirrored, so that x runs along an arm.
Vec2 Folded(Vec2 at, float arms) {
  const float wedge = 2 * Pi / arms;
  // With 4 arms the wedge is 90 degrees: a point at 80 degrees becomes 35 after the wrap, then
  // -10, then 10. So y is never negative and grows away from the arm.
  const float angle = std::abs(Repeat(std::atan2(at.y, at.x) + wedge / 2, wedge) - wedge / 2);
  return Vec2(std::cos(angle), std::sin(angle)) * glm::length(at);
}

}  // namespace

Texture Puff() {
  return Drawn("puff", [](Vec2 at, float radius) {
    const float billows = Fractal(at * 2.4F + 7.0F, 3);
    return Grey(0.86F + 0.12F * at.y + 0.3F * billows,
                SmoothStep(0.92F, 0.35F, radius - billows * 0.4F));
  });
}

Texture Flame() {
  return Drawn("flame", [](Vec2 at, float radius) {
    // The noise is weighted by radius and vanishes in the middle, where heat is therefore 1; only
    // the rim gets ragged.
    const float heat =
        1 - radius * 1.12F + Fractal(at * 2.8F + 3.0F, 3) * 0.75F * std::min(radius * 1.6F, 1.0F);
    return Color(1, Lerp(0.55F, 1, heat * 1.7F), Lerp(0.25F, 1, heat * 1.3F),
                 SmoothStep(0.03F, 0.36F, heat));
  });
}

Texture Drop() {
  return Drawn("drop", [](Vec2 at, float radius) {
    return Grey(0.85F + 0.15F * at.y, SmoothStep(0.95F, 0.7F, radius));
  });
}

Texture Splat() {
  return Drawn("splat", [](Vec2 at, float radius) {
    // Dividing by the radius leaves only the direction, so each ray gets one length of its own.
    const float rays = Noise(at / std::max(radius, 0.01F) * 3.1F + 5.0F);
    const float body = 0.52F + rays * 0.42F + Noise(at * 7.0F) * 0.2F - radius;
    return Grey(1 - body * 0.6F, SmoothStep(0, 0.07F, body));
  });
}

Texture Chip() {
  return Drawn("chip", [](Vec2 at, float /*radius*/) {
    // The largest of four slopes bounds a convex, four-sided shape.
    const float edge = std::max({at.x + at.y * 0.6F, at.y * 0.5F - at.x * 1.3F, -at.y - at.x * 0.4F,
                                 at.x * 1.2F - at.y * 0.7F});
    return Grey(at.x + at.y * 0.2F > 0 ? 0.7F : 1, SmoothStep(0.6F, 0.52F, edge));
  });
}

Texture Star() {
  return Drawn("star", [](Vec2 at, float radius) {
    const Vec2 arm = Folded(at, 4);
    return Grey(
        1, SmoothStep(0.16F * (1 - arm.x), 0, arm.y) + std::pow(Clamp01(1 - radius), 3.0F) * 1.4F);
  });
}

Texture Ring() {
  return Drawn("ring", [](Vec2 /*at*/, float radius) {
    return Grey(1, std::pow(SmoothStep(0.5F, 0.92F, radius), 3.0F));
  });
}

Texture Snowflake() {
  return Drawn("snowflake", [](Vec2 at, float radius) {
    const Vec2 arm = Folded(at, 6);
    // The twig slants outwards from 0.5 along the arm; beyond 0.22 to the side, 1 switches it off.
    const float twig = arm.y < 0.22F ? std::abs(arm.x - 0.5F - arm.y * 0.7F) : 1;
    return Grey(1, SmoothStep(0.1F, 0.05F, std::min(arm.y, twig)) + 0.35F * (1 - radius));
  });
}

Texture Coin() {
  return Drawn("coin", [](Vec2 at, float radius) {
    const Vec2 arm = Folded({at.y, at.x}, 5);
    // The star's points reach 0.55 and its notches, 36 degrees off, about 0.26.
    const bool raised = radius > 0.76F || arm.x + arm.y * 2.2F < 0.55F;
    return Color(Vec3(Rgb(raised ? 0xFFDE59 : 0xE59A12)) * (0.95F + 0.12F * at.y), 1);
  });
}

void Prepare() {
  for (const auto mote : {Puff, Flame, Drop, Splat, Chip, Star, Ring, Snowflake, Coin}) mote();
}

}  // namespace fern::art::motes
