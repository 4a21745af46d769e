/*
 * Describes short particle effects as lists of layers, each with a name, a material and emission
 * settings, and passes them to Layered under the effect's own name. Three local helpers build the
 * layers that several effects share, scaled from a few arguments; layers that only one effect
 * needs are written out in place. No state is kept between calls. The settings are designated
 * initializers, so they must stay in the order in which their fields are declared. The last
 * function stands apart: it returns an altered copy of a material.
 */
#include "content/art/effects/EffectLayer.h"
#include "content/art/effects/Effects.h"

namespace fern::art {
namespace {

using namespace motes;

// Holds its colour for most of its life and then fades.
std::vector<Color> Lasting(unsigned color) {
  // The opaque colour is repeated so that fading is confined to the step from the third entry to
  // the fourth. With just two entries it would fade from the start.
  return {Rgb(color), Rgb(color), Rgb(color), Rgb(color, 0)};
}

// Derives its ranges from `size` and `speed`, so one pair of numbers scales the whole cloud: size
// 1.5 and speed 4.5 give a radius of 0.6, sizes from 1.05 to 1.5 and speeds from 1.35 to 4.5.
// Gravity is negative, so the puffs drift up instead of falling.
EffectLayer Cloud(unsigned color, int count, float size, float speed, float spread = 180) {
  return {"Cloud",
          Lit(Puff()),
          {.burst = count,
           .radius = size * 0.4F,
           .spread = spread,
           .speed = {speed * 0.3F, speed},
           .lifetime = {0.7F, 1.3F},
           .gravity = -0.8F,
           .drag = 3.5F,
           .size = {size * 0.7F, size},
           .growth = 2.2F,
           .spin = 35,
           .lead = size * 0.7F,
           .colors = {Rgb(color, 0.9F), Rgb(color, 0.65F), Rgb(color, 0.25F), Rgb(color, 0)}}};
}

// Has strong positive gravity and no drag of its own, so chips drop out of a slower, rising Cloud.
// A size of 0.4 gives chips from 0.16 to 0.4.
EffectLayer Debris(unsigned color, int count, float size, float speed, float spread = 180) {
  return {"Debris",
          Lit(Chip()),
          {.burst = count,
           .spread = spread,
           .speed = {speed * 0.4F, speed},
           .lifetime = {0.5F, 0.9F},
           .gravity = 12,
           .size = {size * 0.4F, size},
           .spin = 500,
           .colors = Lasting(color)}};
}

// `height` goes beside the emission settings, not into them, and raises the layer as a whole.
EffectLayer Twinkles(int count, float speed, float height) {
  return {"Twinkles",
          Glowing(Star()),
          {.burst = count,
           .radius = 0.4F,
           .speed = {speed * 0.5F, speed},
           .lifetime = {0.4F, 0.9F},
           .drag = 3,
           .size = {0.3F, 0.6F},
           .growth = 0.2F,
           .spin = 120,
           .colors = Lasting(0xFFE9A0)},
          height};
}

}  // namespace

// A red mist that sinks round the wound, and drops thrown out and up that fall in arcs.
Template Blood() {
  // The mist's gravity is weak and its drag high, so it hangs while the drops, with 9.8 and little
  // drag, arc away. The splat is gone first, after 0.3 at most, against up to 0.8 for the mist and
  // 0.9 for the drops.
  return Layered("Blood",
                 {{"Mist",
                   Lit(Puff()),
                   {.burst = 5,
                    .radius = 0.12F,
                    .speed = {0.4F, 1.2F},
                    .lifetime = {0.5F, 0.8F},
                    .gravity = 1.2F,
                    .drag = 3,
                    .size = {0.3F, 0.5F},
                    .growth = 2.2F,
                    .spin = 60,
                    .lead = 0.6F,
                    .colors = {Rgb(0xA0100C, 0.7F), Rgb(0x7A0A0A, 0.35F), Rgb(0x5A0808, 0)}}},
                  {"Splat",
                   Bright(Splat()),
                   {.burst = 2,
                    .speed = {0.3F},
                    .lifetime = {0.2F, 0.3F},
                    .size = {0.45F, 0.6F},
                    .growth = 2.6F,
                    .spin = 20,
                    .lead = 0.6F,
                    .colors = Lasting(0xC4140F)}},
                  {"Drops",
                   Lit(Drop()),
                   {.burst = 22,
                    .radius = 0.08F,
                    .direction = axis::Up,
                    .spread = 75,
                    .speed = {1, 3.2F},
                    .lifetime = {0.55F, 0.9F},
                    .gravity = 9.8F,
                    .drag = 0.5F,
                    .size = {0.05F, 0.1F},
                    .stretch = 0.012F,
                    .lead = 0.6F,
                    .colors = Lasting(0x9A0C0A)}}});
}

// Narrows the helpers' spread, to 35 and 45, which makes a directed kick where the default would
// throw it all round.
Template Dust() {
  return Layered("Dust", {Cloud(0xC2AC88, 5, 0.35F, 3, 35), Debris(0x6B563C, 9, 0.1F, 5, 45)});
}

// Cloud takes no height, so it is set on the result. That must come before the call to Layered,
// since the list there copies the layer.
Template DeathPuff() {
  EffectLayer cloud = Cloud(0xF0E8D8, 16, 1.5F, 4.5F);
  cloud.height = 0.9F;
  return Layered("DeathPuff", {cloud, Twinkles(10, 7, 1)});
}

// Chips up to four times as large as those of Dust, and twice as many.
Template Rubble() {
  return Layered("Rubble", {Cloud(0xB8AC98, 9, 1.2F, 4), Debris(0x8C857A, 18, 0.4F, 7)});
}

// One ring appears at once and the rate adds about two more (5 times 0.45). With no speed they
// stay where they start and just grow.
Template Splash() {
  return Layered("Splash", {{"Ripples",
                             Lit(Ring()),
                             {.duration = 0.45F,
                              .rate = 5,
                              .burst = 1,
                              .speed = {0},
                              .lifetime = {1.1F},
                              .size = {0.6F},
                              .growth = 6,
                              .level = true,
                              .colors = {Rgb(0xFFFFFF, 0.7F), Rgb(0xFFFFFF, 0)}},
                             0.05F},
                            Cloud(0xEAF6FF, 4, 0.6F, 2),
                            {"Spray",
                             Lit(Drop()),
                             {.burst = 45,
                              .radius = 0.3F,
                              .flat = true,
                              .direction = axis::Up,
                              .spread = 28,
                              .speed = {2.5F, 6.5F},
                              .lifetime = {0.6F, 1},
                              .gravity = 12,
                              .size = {0.05F, 0.13F},
                              .stretch = 0.045F,
                              .colors = Lasting(0xDDF1FF)}}});
}

// The twinkles start twice as high as the coins, at 1.6 against 0.8, and are gone by the time the
// first coins vanish.
Template CoinBurst() {
  return Layered("CoinBurst", {{"Coins",
                                Bright(Coin()),
                                {.burst = 14,
                                 .radius = 0.2F,
                                 .direction = axis::Up,
                                 .spread = 28,
                                 .speed = {4, 7},
                                 .lifetime = {0.9F, 1.2F},
                                 .gravity = 11,
                                 .size = {0.3F, 0.38F},
                                 .spin = 300,
                                 .colors = Lasting(0xFFFFFF)},
                                0.8F},
                               Twinkles(10, 4, 1.6F)});
}

// Works on its own copy, so the caller's material keeps its look. Settings other than these three
// pass through unchanged.
Material Outlined(Material skin) {
  skin.outlineWidth = 2;
  skin.outlineColor = Rgb(0xFF3B24);
  skin.emissive = Rgb(0x160502);
  return skin;
}

}  // namespace fern::art
