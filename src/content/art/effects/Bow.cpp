/*
 * Builds the lights of bow shooting in two ways. The flashes at release and on a hit are templates
 * that share one recipe of ring and sparks at different scales, and burn out by themselves. The
 * draw sparkles, aim glint and arrow trail are single particle systems hung as children on an
 * object that already exists, and each is returned by reference so that the caller can play or
 * stop it.
 */
#include "content/art/effects/EffectLayer.h"
#include "content/art/effects/Effects.h"

namespace fern::art {
namespace {

using namespace motes;

const Color Gold = Rgb(0xFFD878);

// At the default alpha of 0 the colour keeps its hue, so a ramp that ends in it fades out without
// darkening.
Color Faint(Color color, float alpha = 0) { return {Vec3(color), alpha}; }

Template RingAndSparks(std::string name, float scale) {
  return Layered(std::move(name),
                 {{"Ring",
                   Glowing(Ring()),
                   {.burst = 1,
                    .speed = {0},
                    .lifetime = {0.25F},
                    .size = {0.08F},
                    .growth = 5.5F,
                    .colors = {Faint(Gold, 0.8F), Faint(Gold)}}},
                  {"Sparks",
                   Glowing(),
                   {.burst = 14,
                    .speed = {1, 2.4F},
                    .lifetime = {0.15F, 0.35F},
                    .drag = 5,
                    .size = {0.012F, 0.022F},
                    .stretch = 0.05F,
                    .colors = {colors::White, Gold, Faint(Gold)}}}},
                 scale);
}

}  // namespace

Template BowRelease() { return RingAndSparks("BowRelease", 1); }

// Four times the release flash in size, so the ring starts at 0.08 * 4 = 0.32; the lifetimes stay
// the same.
Template ArrowHit() { return RingAndSparks("ArrowHit", 4); }

ParticleSystem& AddDrawSparkles(Object& arrowHead) {
  // At a speed of 0.55 for 0.35 seconds a mote covers 0.19, just under the radius of 0.2, so it
  // dies about where it arrives instead of shooting past. Change the three together.
  return AddLayer(arrowHead, {"DrawSparkles",
                              Glowing(),
                              {.playOnEnable = false,
                               .duration = 0.25F,
                               .rate = 36,
                               .radius = 0.2F,
                               .speed = {0.55F},
                               .inwards = true,
                               .lifetime = {0.35F},
                               .worldSpace = false,
                               .size = {0.01F, 0.018F},
                               .stretch = 0.06F,
                               .colors = {Faint(Gold), Gold, colors::White}}});
}

ParticleSystem& AddAimGlint(Object& arrowHead) {
  return AddLayer(arrowHead, {"AimGlint",
                              Glowing(Star()),
                              {.playOnEnable = false,
                               .duration = 0.5F,
                               .burst = 1,
                               .speed = {0},
                               .lifetime = {0.5F},
                               .worldSpace = false,
                               .size = {0.13F},
                               .spin = 90,
                               .colors = {Faint(Gold), Gold, Faint(Gold)}}});
}

ParticleSystem& AddArrowTrail(Object& arrow, Color color) {
  // At 120 motes a second that live 0.5 seconds at most, one arrow has up to 60 of them alive.
  return AddLayer(arrow, {"Trail",
                          Bright({}),
                          {.looping = true,
                           .rate = 120,
                           .radius = 0.03F,
                           .speed = {0.2F},
                           .lifetime = {0.25F, 0.5F},
                           .size = {0.1F, 0.2F},
                           .growth = 0.3F,
                           .colors = {Lerp(color, colors::White, 0.6F), color, Faint(color)}}});
}

}  // namespace fern::art
