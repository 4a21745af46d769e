#include "content/art/places/Tower.h"

#include "content/art/effects/EffectPictures.h"
#include "content/art/places/TowerModel.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/shared/Tags.h"

namespace fern::places {
namespace {

Material Masonry() { return {.detail = Detail::Rock, .detailSize = 0.16F, .detailStrength = 0.7F}; }

std::vector<Color> DustColors(float alpha) {
  const Color dust = Rgb(0xB8A88C);
  return {Color(Vec3(dust), 0), Color(Vec3(dust), alpha), Color(Vec3(dust), alpha * 0.6F),
          Color(Vec3(dust), 0)};
}

// A billow of dust that rises round the foot and rolls out where the stones land.
void AddDust(Object& ruin, Vec3 fall) {
  const Material look = art::motes::Lit(art::motes::Puff());
  ruin.AddChild("Dust", {0, 0.4F, 0})
      .Add<ParticleSystem>(Emitter{.duration = 1.6F,
                                   .rate = 24,
                                   .burst = 26,
                                   .radius = 2.6F,
                                   .flat = true,
                                   .direction = axis::Up,
                                   .spread = 70,
                                   .speed = {0.6F, 2.2F},
                                   .lifetime = {2.5F, 4.5F},
                                   .gravity = -0.25F,
                                   .drag = 0.9F,
                                   .size = {1.2F, 2.2F},
                                   .growth = 2.6F,
                                   .spin = 20,
                                   .colors = DustColors(0.85F)},
                           look);
  ruin.AddChild("Dust", fall * 4.0F + axis::Up * 0.4F)
      .Add<ParticleSystem>(Emitter{.duration = 1.2F,
                                   .rate = 14,
                                   .radius = 3,
                                   .flat = true,
                                   .direction = axis::Up,
                                   .spread = 80,
                                   .speed = {0.8F, 2.5F},
                                   .lifetime = {2, 3.5F},
                                   .gravity = -0.2F,
                                   .drag = 1,
                                   .size = {1, 1.8F},
                                   .growth = 2.4F,
                                   .spin = 20,
                                   .colors = DustColors(0.7F)},
                           look);
}

// What the wall throws up as it comes apart, mostly the way it falls: chips of stone from where it
// breaks, splinters from the deck, and grit. Each lands about when its life is over.
void AddDebris(Object& ruin, Vec3 fall) {
  const Vec3 thrown = Normalized(axis::Up * 1.5F + fall);
  const Material look = art::motes::Lit(art::motes::Chip());
  const auto colors = [](unsigned color) {
    return std::vector<Color>{Rgb(color), Rgb(color), Rgb(color), Rgb(color, 0)};
  };
  ruin.AddChild("Stones", {0, 3, 0})
      .Add<ParticleSystem>(Emitter{.duration = 1.4F,
                                   .rate = 45,
                                   .burst = 30,
                                   .radius = 1.5F,
                                   .direction = thrown,
                                   .spread = 80,
                                   .speed = {3, 8},
                                   .lifetime = {1, 1.5F},
                                   .gravity = 9.8F,
                                   .size = {0.25F, 0.6F},
                                   .spin = 420,
                                   .colors = colors(0x8E8674)},
                           look);
  ruin.AddChild("Splinters", {0, TowerHeight - 0.3F, 0})
      .Add<ParticleSystem>(Emitter{.duration = 1,
                                   .rate = 24,
                                   .burst = 14,
                                   .radius = 1.8F,
                                   .direction = thrown,
                                   .spread = 80,
                                   .speed = {1.5F, 5},
                                   .lifetime = {1.2F, 1.7F},
                                   .gravity = 9.8F,
                                   .drag = 0.3F,
                                   .size = {0.12F, 0.28F},
                                   .spin = 300,
                                   .stretch = 0.06F,
                                   .colors = colors(0x8A6844)},
                           look);
  ruin.AddChild("Grit", {0, 2, 0})
      .Add<ParticleSystem>(Emitter{.duration = 1.5F,
                                   .rate = 60,
                                   .radius = 1.6F,
                                   .direction = thrown,
                                   .spread = 85,
                                   .speed = {1.5F, 5.5F},
                                   .lifetime = {0.7F, 1.1F},
                                   .gravity = 9.8F,
                                   .size = {0.05F, 0.12F},
                                   .spin = 500,
                                   .colors = colors(0x7C7262)},
                           look);
}

// Dust that streams from a stone's broken faces as it tumbles.
void AddTrail(Object& piece) {
  piece.AddChild("Dust").Add<ParticleSystem>(Emitter{.duration = 1.1F,
                                                     .rate = 12,
                                                     .radius = 0.3F,
                                                     .speed = {0.1F, 0.5F},
                                                     .lifetime = {0.8F, 1.6F},
                                                     .gravity = -0.3F,
                                                     .drag = 1,
                                                     .size = {0.3F, 0.6F},
                                                     .growth = 3,
                                                     .spin = 40,
                                                     .colors = DustColors(0.6F)},
                                             art::motes::Lit(art::motes::Puff()));
}

// The stump stays where it is. The rest leans over it as one and, being loose stones, comes apart
// as it goes: each piece keeps the lean's speed, with a kick outwards and a tumble of its own.
void AddFragment(Object& ruin, const Fragment& fragment, Vec3 fall, Rng& rng) {
  Object& piece = ruin.AddChild("Piece", fragment.centre);
  piece.AddChild("Model", -fragment.centre)
      .Add<MeshRenderer>(fragment.mesh, Masonry(), Shadow::Moving);
  piece.Add<Collider>(Collider::Box{fragment.size}, Vec3(), Euler(0, fragment.heading, 0));
  if (!fragment.falls) return;
  constexpr float Lean = 1.2F;
  constexpr float Break = 1.9F;
  auto& body = piece.Add<RigidBody>();
  const Vec3 spin = glm::cross(axis::Up, fall) * Lean;
  const Vec3 arm = ruin.Rotation() * fragment.centre - axis::Up * Break;
  const Vec3 out = ruin.Rotation() * Normalized(Flat(fragment.centre));
  body.mass = 60;
  body.velocity = glm::cross(spin, Vec3(arm.x, std::max(arm.y, 0.3F), arm.z)) +
                  out * rng.Range(0.6F, 1.8F) + rng.InsideUnitSphere() * 0.7F;
  body.angularVelocity = spin + rng.InsideUnitSphere() * 2.2F;
  if (rng.Chance(0.5F)) AddTrail(piece);
}

}  // namespace

Template Tower() {
  return {"Tower", [](Object& tower) {
            tower.tag = tags::Tower;
            // It stands still until it falls, when its ruin takes its place: so its shadow is drawn
            // once with the scenery's, rather than again in every frame.
            tower.Add<MeshRenderer>(WholeTower(), Masonry(), Shadow::Static);
            // One collider, since every contact that begins hurts the tower.
            // Its round top lets a steep shot from the deck pass.
            tower.Add<Collider>(Collider::Capsule{TowerWallRadius, 2 * TowerHeight});
          }};
}

Template BrokenTower() {
  return {"TowerFractured", [](Object& ruin) {
            Rng rng;
            const Vec3 fall = ruin.Rotation() * (Euler(0, TowerFallHeading, 0) * axis::Forward);
            for (const Fragment& fragment : TowerFragments())
              AddFragment(ruin, fragment, fall, rng);
            const Vec3 away = Euler(0, TowerFallHeading, 0) * axis::Forward;
            AddDust(ruin, away);
            AddDebris(ruin, away);
          }};
}

void PrepareTower() {
  WholeTower();
  art::motes::Puff();
  art::motes::Chip();
}

}  // namespace fern::places
