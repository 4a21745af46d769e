/*
 * Builds everything that burns: the muzzle flash, the fire breath and the splash where it lands,
 * the explosion and the flames on a creature. The muzzle flash is a mesh that the caller shows and
 * hides; the rest are templates of layered particle systems that share the same colour ramps for
 * flame, smoke and embers. Breath, splash and the breath's total life all take their timing from
 * the same two functions of reach, so they stay in step as long as callers pass the same reach to
 * each.
 */
#include "content/art/effects/EffectLayer.h"
#include "content/art/effects/Effects.h"
#include "content/art/shapes/MeshEdit.h"

namespace fern::art {
namespace {

using namespace motes;

// The ramp runs over a particle's life, from pale yellow to a dark red at alpha 0, so a flame
// cools and fades instead of popping out of sight. Changing it changes breath, splash, explosion
// and burning alike.
std::vector<Color> FlameColors() {
  return {Rgb(0xFFEC98, 0.9F), Rgb(0xFFDC50), Rgb(0xFFA524), Rgb(0xF2601A, 0.85F),
          Rgb(0x8C2410, 0)};
}

// Starts as well as ends at alpha 0: young smoke is invisible, so it doesn't cover the flames it
// comes from and seems to form further along.
std::vector<Color> SmokeColors() {
  return {Rgb(0x4A3A30, 0), Rgb(0x3A322E, 0.5F), Rgb(0x4A4644, 0.35F), Rgb(0x605C5A, 0)};
}

std::vector<Color> EmberColors() { return {Rgb(0xFFF0B0), Rgb(0xFFB030), Rgb(0xFF5010, 0)}; }

// One star that stays where it is born, so its whole effect is over after the given seconds.
EffectLayer Flash(float size, float seconds) {
  return {"Flash",
          Glowing(Star()),
          {.burst = 1,
           .speed = {0},
           .lifetime = {seconds},
           .size = {size},
           .growth = 1.5F,
           .spin = 1,
           .colors = {Rgb(0xFFF2C8), Rgb(0xFF9A30, 0)}}};
}

// A flat tongue of flame from the origin, yellow at its heart and fading to orange at its rim.
void AddTongue(Mesh& mesh, Vec3 tip, Vec3 halfWidth) {
  const Color rim = Rgb(0xFF5A08, 0);
  // The heart sits a quarter of the way to the tip and the two side corners at 0.3, which gives a
  // kite that is widest near its root and tapers to the tip. The returned index is the base for
  // the four corners added next.
  const uint32_t heart = shapes::AddVertex(mesh, {.position = tip * 0.25F, .color = Rgb(0xFFA838)});
  for (const Vec3& corner : {Vec3(0), tip * 0.3F + halfWidth, tip, tip * 0.3F - halfWidth}) {
    // The corner at the origin stays bright, as that is where the tongues meet; the other three
    // are transparent, so the flame has no hard outline. The exact comparison works because that
    // corner is written as a literal zero.
    shapes::AddVertex(mesh, {.position = corner, .color = corner == Vec3(0) ? Rgb(0xFFD890) : rim});
  }
  // A fan round the heart, which needs the corners to follow it directly in the mesh. The
  // remainder closes the loop: with the heart at 10, the last triangle is 10, 14, 11.
  for (uint32_t i = 0; i < 4; ++i) {
    mesh.indices.insert(mesh.indices.end(), {heart, heart + 1 + i, heart + 1 + (i + 1) % 4});
  }
}

// Tongues lie over one another, so that their light adds up to white in the middle.
Mesh FlashMesh() {
  Mesh mesh;
  // A fixed seed, so that the flash has the same shape in every run.
  Rng rng(5);
  for (int i = 0; i < 7; ++i) {
    // Seven directions about 51 degrees apart, each off by up to 12, so the star is uneven but has
    // no large gap.
    const Quat turn = Euler(0, 0, 360.0F / 7 * static_cast<float>(i) + rng.Range(-12, 12));
    const Vec3 tip = turn * Vec3(0, rng.Range(0.3F, 0.55F), 0.25F);
    // Three tongues of falling length in the same direction brighten the part near the muzzle
    // most. With the forward one below that makes 4 for each direction, 28 in all.
    for (const float size : {1.0F, 0.85F, 0.6F}) {
      AddTongue(mesh, tip * size, turn * axis::Right * 0.11F);
    }
    // At most 1 long, so that the scale set by AddMuzzleFlash is the length of the flash in
    // metres.
    AddTongue(mesh, axis::Forward * rng.Range(0.7F, 1), turn * axis::Right * 0.13F);
  }
  return mesh;
}

// Seconds that the flames take to the end of the reach, and that the jet pours for: until its
// first flames are there, so that one stream joins the mouth to where it lands.
float FlightOf(float reach) { return reach / FireBreathSpeed * 1.15F; }
// The usual reach of 14 takes 14 / 16 = 0.875 seconds, so the minimum of 0.9 holds; a reach of 28
// pours for 1.75.
float PourOf(float reach) { return std::max(FireBreathSeconds, reach / FireBreathSpeed); }

}  // namespace

// All flashes share one mesh and differ only in the scale of their child object. Nothing here
// times or hides the flash, which is left to the caller through the returned renderer. The tongues
// are flat, so the material must draw both sides or some would vanish from certain angles.
MeshRenderer& AddMuzzleFlash(Object& muzzle, float length) {
  Object& flash = muzzle.AddChild("Flash");
  flash.SetLocalScale(length);
  return flash.Add<MeshRenderer>(
      Asset<Mesh>("effect/muzzle flash", FlashMesh),
      Material{.blend = Blend::Additive, .unlit = true, .twoSided = true});
}

Template FireBreath(float reach) {
  // A reach of 14 gives about 1.01 seconds. The factor of 1.15 in it makes up for the slower
  // particles: at 0.85 of the speed they still cover 13.7 metres in that time, before gravity and
  // drag.
  const float flight = FlightOf(reach);
  const float pour = PourOf(reach);
  const Emitter::Range speed{FireBreathSpeed * 0.85F, FireBreathSpeed * 1.1F};
  // A cone's width grows with its length, so the angle shrinks as the reach grows: at 28 it is
  // halved, and flames spread by 2.25 degrees instead of 4.5. The limit of 1 keeps a short jet
  // from getting a wider angle than usual.
  const float narrowing = std::min(FireBreathReach / reach, 1.0F);
  // Lips is the one layer that ignores the narrowing and the jet's speed. It covers only the
  // mouth, at most 3 * 0.22 = 0.66 metres out, and is kept in local space so that it stays there
  // when the head turns, while the rest of the jet flies on where it was sent.
  return Layered("FireBreath", {{"Smoke",
                                 Lit(Puff()),
                                 {.duration = pour,
                                  .rate = 14,
                                  .spread = 6 * narrowing,
                                  .speed = speed,
                                  .lifetime = {flight * 1.2F},
                                  .gravity = -4,
                                  .drag = 0.8F,
                                  .size = {0.5F},
                                  .growth = 4.5F,
                                  .spin = 60,
                                  .colors = SmokeColors()}},
                                {"Flames",
                                 Bright(Flame()),
                                 {.duration = pour,
                                  .rate = 85,
                                  .radius = 0.08F,
                                  .spread = 4.5F * narrowing,
                                  .speed = speed,
                                  .lifetime = {flight * 0.6F, flight},
                                  .gravity = -1.2F,
                                  .size = {0.3F, 0.42F},
                                  .growth = 5,
                                  .spin = 220,
                                  .colors = FlameColors()}},
                                {"Lips",
                                 Bright(Flame()),
                                 {.duration = pour,
                                  .rate = 40,
                                  .radius = 0.1F,
                                  .spread = 30,
                                  .speed = {1.5F, 3},
                                  .lifetime = {0.12F, 0.22F},
                                  .worldSpace = false,
                                  .size = {0.5F, 0.7F},
                                  .growth = 2,
                                  .spin = 240,
                                  .colors = FlameColors()}},
                                {"Core",
                                 Glowing(),
                                 {.duration = pour,
                                  .rate = 50,
                                  .spread = 2 * narrowing,
                                  .speed = speed,
                                  .lifetime = {flight * 0.4F},
                                  .size = {0.35F},
                                  .growth = 2.6F,
                                  .stretch = 0.03F,
                                  .colors = {Rgb(0xFFD070, 0.5F), Rgb(0xFFA030, 0)}}},
                                {"Embers",
                                 Glowing(),
                                 {.duration = pour,
                                  .rate = 45,
                                  .spread = 13 * narrowing,
                                  .speed = speed,
                                  .lifetime = {flight * 0.5F, flight},
                                  .gravity = 2,
                                  .drag = 0.6F,
                                  .size = {0.05F, 0.1F},
                                  .stretch = 0.025F,
                                  .colors = EmberColors()}}});
}

// The last smoke is born as the pouring ends and then lives 1.2 flights, longer than any other
// layer. The 1.2 must match the smoke's lifetime in FireBreath, or whoever waits for this would
// cut the smoke off or linger. A reach of 14 gives 0.9 + 1.21 = 2.11 seconds.
float FireBreathLife(float reach) { return PourOf(reach) + FlightOf(reach) * 1.2F; }

Template FireSplash(float reach) {
  // The same pouring time as the breath of this reach, so that the flames on the ground stop along
  // with the jet if they are started as it lands.
  const float pour = PourOf(reach);
  // Every layer has to be told to play, as none starts on being enabled. The scorch is a single
  // mark that lasts one second longer than the pouring, and the smoke born last can outlive it by
  // 0.6 seconds. With a reach of 14 that is 1.9 seconds for the scorch and up to 2.5 for the
  // smoke.
  return Layered("FireSplash",
                 {{"Scorch",
                   Lit(Puff()),
                   {.playOnEnable = false,
                    .burst = 1,
                    .speed = {0},
                    .lifetime = {pour + 1},
                    .size = {1.6F},
                    .growth = 1.8F,
                    .spin = 10,
                    .level = true,
                    .colors = {Rgb(0x140C08, 0.85F), Rgb(0x1E1410, 0.8F), Rgb(0x2A2018, 0)}},
                   0.05F},
                  {"Smoke",
                   Lit(Puff()),
                   {.playOnEnable = false,
                    .duration = pour,
                    .rate = 7,
                    .radius = 0.6F,
                    .direction = axis::Up,
                    .spread = 25,
                    .speed = {1.5F, 2.5F},
                    .lifetime = {1.2F, 1.6F},
                    .gravity = -2,
                    .drag = 0.5F,
                    .size = {0.9F},
                    .growth = 3,
                    .spin = 40,
                    .colors = SmokeColors()},
                   0.5F},
                  {"Flames",
                   Bright(Flame()),
                   {.playOnEnable = false,
                    .duration = pour,
                    .rate = 45,
                    .burst = 8,
                    .radius = 0.5F,
                    .flat = true,
                    .direction = axis::Up,
                    .spread = 65,
                    .speed = {1.5F, 4.5F},
                    .lifetime = {0.35F, 0.7F},
                    .gravity = -3,
                    .drag = 1.5F,
                    .size = {0.5F, 0.8F},
                    .growth = 2.4F,
                    .spin = 160,
                    .colors = FlameColors()},
                   0.2F},
                  {"Embers",
                   Glowing(),
                   {.playOnEnable = false,
                    .duration = pour,
                    .rate = 30,
                    .radius = 0.4F,
                    .direction = axis::Up,
                    .spread = 70,
                    .speed = {3, 7},
                    .lifetime = {0.5F, 1},
                    .gravity = 6,
                    .size = {0.05F, 0.1F},
                    .stretch = 0.03F,
                    .colors = EmberColors()}}});
}

Template Explosion(float radius) {
  // The numbers are written for a radius of 4 and the whole is scaled by radius / 4, so a radius
  // of 2 halves sizes and heights but leaves the lifetimes alone. Every layer is one burst, and
  // the longest-lived smoke is gone after 1.8 seconds. The flash comes last because later layers
  // are drawn over earlier ones, and it has to outshine the fireball.
  return Layered("Explosion",
                 {{"Shock",
                   Glowing(Ring()),
                   {.burst = 1,
                    .speed = {0},
                    .lifetime = {0.4F},
                    .size = {1},
                    .growth = 9,
                    .level = true,
                    .colors = {Rgb(0xFFD890), Rgb(0xFF7020, 0)}},
                   0.25F},
                  {"Smoke",
                   Lit(Puff()),
                   {.burst = 12,
                    .radius = 0.9F,
                    .direction = axis::Up,
                    .spread = 80,
                    .speed = {3, 7},
                    .lifetime = {1.2F, 1.8F},
                    .gravity = -3,
                    .drag = 3,
                    .size = {1.4F, 2},
                    .growth = 2,
                    .spin = 40,
                    .colors = SmokeColors()},
                   0.7F},
                  {"Fireball",
                   Bright(Flame()),
                   {.burst = 24,
                    .radius = 0.5F,
                    .direction = axis::Up,
                    .spread = 95,
                    .speed = {3, 12},
                    .lifetime = {0.45F, 0.8F},
                    .gravity = -5,
                    .drag = 5,
                    .size = {1.1F, 1.7F},
                    .growth = 1.8F,
                    .spin = 120,
                    .lead = 1,
                    .colors = FlameColors()},
                   0.6F},
                  {"Sparks",
                   Glowing(),
                   {.burst = 36,
                    .direction = axis::Up,
                    .spread = 80,
                    .speed = {7, 16},
                    .lifetime = {0.5F, 1.1F},
                    .gravity = 11,
                    .drag = 1.2F,
                    .size = {0.08F, 0.16F},
                    .stretch = 0.05F,
                    .colors = EmberColors()}},
                  Flash(5, 0.14F)},
                 radius / 4);
}

Template Burning() {
  // Only the flames are in local space, so they cling to a creature that walks, while smoke and
  // embers stay behind in the air as a trail. All three loop without end; stopping them is up to
  // the caller. With 36 flames a second that live up to 0.8 seconds, about 29 are alive at most.
  return Layered("Burning", {{"Smoke",
                              Lit(Puff()),
                              {.looping = true,
                               .rate = 5,
                               .radius = 0.5F,
                               .speed = {0.3F},
                               .lifetime = {1.4F},
                               .gravity = -2.5F,
                               .size = {0.8F},
                               .growth = 2.2F,
                               .spin = 40,
                               .lead = 1.2F,
                               .colors = SmokeColors()},
                              2},
                             {"Flames",
                              Bright(Flame()),
                              {.looping = true,
                               .rate = 36,
                               .radius = 0.8F,
                               .direction = axis::Up,
                               .spread = 15,
                               .speed = {0.8F, 1.6F},
                               .lifetime = {0.5F, 0.8F},
                               .gravity = -4,
                               .worldSpace = false,
                               .size = {0.8F, 1.2F},
                               .growth = 0.3F,
                               .spin = 90,
                               .stretch = 0.14F,
                               .lead = 1.2F,
                               .colors = FlameColors()},
                              1.3F},
                             {"Embers",
                              Glowing(),
                              {.looping = true,
                               .rate = 12,
                               .radius = 0.8F,
                               .speed = {0.5F, 1.5F},
                               .lifetime = {0.8F, 1.3F},
                               .gravity = -4,
                               .size = {0.06F, 0.11F},
                               .stretch = 0.03F,
                               .lead = 1.2F,
                               .colors = EmberColors()},
                              1.4F}});
}

}  // namespace fern::art
