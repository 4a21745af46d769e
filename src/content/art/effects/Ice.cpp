/*
 * Covers a patch of ground with ice: a mesh of crystals that shoots up, under looping mist and
 * snow. One builder serves both the frost on a creature and the freezing area, which differ only
 * in radius and crystal height. The crystal mesh is made for a radius of 1 and stretched to fit by
 * the component that makes it grow.
 */
#include "content/art/effects/EffectLayer.h"
#include "content/art/effects/Effects.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"

namespace fern::art {
namespace {

using namespace motes;

// Crystals on a disc of radius 1, leaning outwards and tallest towards the middle.
Mesh Crystals() {
  Mesh mesh;
  Rng rng(11);
  Mesh crystal = shapes::Lathe({{0.1F, -0.3F}, {0.15F, 0.6F}, {0, 1}}, 5);
  shapes::FlatShade(crystal);
  shapes::Paint(crystal, [](const Vertex& vertex) {
    return Lerp(Rgb(0x4FA8E8, 0.9F), Rgb(0xEAFAFF, 0.9F), vertex.position.y);
  });
  for (int i = 0; i < 34; ++i) {
    // The square root spreads the crystals evenly by area, from 0.12 out to 0.99; without it they
    // would crowd the middle.
    const float out = std::sqrt((static_cast<float>(i) + 0.5F) / 34);
    // Steps of the golden angle keep neighbours from lining up in rows or spokes.
    const float heading = static_cast<float>(i) * 137.5F;
    const Quat lean = Euler(out * 38 + rng.Range(-10, 10), heading + rng.Range(-25, 25), 0);
    const float size = Lerp(0.46F, 0.22F, out) * rng.Range(0.65F, 1.2F);
    shapes::Append(mesh, crystal,
                   Compose(Euler(0, heading, 0) * axis::Forward * out * 0.9F, lean, Vec3(size)));
  }
  return mesh;
}

// Shoots the crystals up out of the ground whenever they appear.
class Sprouting : public Component {
 public:
  explicit Sprouting(Vec3 size) : size(size) {}

  void OnEnable() override { Start(Grow()); }

 private:
  Routine Grow() {
    // Starts above zero and takes about 0.19 seconds. Width runs ahead of height: at a share of
    // 0.25 it is already half.
    for (float share = 0.05F; share < 1; share += time::Delta() / 0.2F) {
      object.SetLocalScale(size * Vec3(std::sqrt(share), share, std::sqrt(share)));
      co_await NextFrame();
    }
    // The loop ends without having applied a share of 1, so the full size is set here.
    object.SetLocalScale(size);
  }

  Vec3 size;
};

Template Icy(std::string name, float radius, float crystalHeight) {
  // Copies the name, which is moved away only in the return below.
  const Template air = Layered(
      name,
      {{"Mist",
        Bright(Puff()),
        {.looping = true,
         .rate = 2.5F * radius,
         .burst = 5,
         .radius = radius * 0.8F,
         .flat = true,
         .speed = {0.3F},
         .lifetime = {1, 1.6F},
         .gravity = -0.2F,
         .size = {1, 1.5F},
         .growth = 1.7F,
         .spin = 20,
         .colors = {Rgb(0xD8F2FF, 0), Rgb(0xD8F2FF, 0.5F), Rgb(0xB8E2FF, 0.3F), Rgb(0xB8E2FF, 0)}},
        0.5F},
       {"Snow",
        Bright(Snowflake()),
        {.looping = true,
         .rate = 8 * radius,
         .burst = 10,
         .radius = radius * 0.8F,
         .speed = {0.3F, 1.2F},
         .lifetime = {0.9F, 1.5F},
         .gravity = 0.6F,
         .size = {0.18F, 0.36F},
         .spin = 110,
         .colors = {Rgb(0xFFFFFF, 0), Rgb(0xFFFFFF), Rgb(0xC8ECFF), Rgb(0xC8ECFF, 0)}},
        1.4F}});
  return {std::move(name), [=, mesh = Asset<Mesh>("effect/crystals", Crystals)](Object& effect) {
            air.build(effect);
            Object& crystals = effect.AddChild("Crystals");
            crystals.Add<MeshRenderer>(mesh, Material{.gloss = 0.8F, .emissive = Rgb(0x142838)});
            crystals.Add<Sprouting>(Vec3(radius, crystalHeight, radius));
          }};
}

}  // namespace

Template Frost() { return Icy("Frost", 1.5F, 3); }

Template FreezeArea(float radius) { return Icy("FreezeArea", radius, radius * 0.8F); }

}  // namespace fern::art
