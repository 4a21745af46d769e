#include "content/art/places/Tower.h"

#include "content/art/places/TowerModel.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/shared/Tags.h"

namespace fern::places {
namespace {

Material Masonry() { return {.detail = Detail::Rock, .detailSize = 0.16F, .detailStrength = 0.7F}; }

// The lowest tier stays where it is; the rest is thrown outwards, the higher the harder.
void AddFragment(Object& ruin, const Fragment& fragment, Rng& rng) {
  Object& piece = ruin.AddChild("Piece", fragment.centre);
  piece.AddChild("Model", -fragment.centre)
      .Add<MeshRenderer>(fragment.mesh, Masonry(), Shadow::Moving);
  piece.Add<Collider>(Collider::Box{fragment.size}, Vec3(), Euler(0, fragment.heading, 0));
  if (!fragment.falls) return;
  auto& body = piece.Add<RigidBody>();
  const Vec3 out = ruin.Rotation() * Normalized(Flat(fragment.centre));
  body.mass = 200;
  body.velocity = out * rng.Range(1.4F, 1.8F + fragment.centre.y * 0.4F);
  body.angularVelocity =
      glm::cross(axis::Up, out) * rng.Range(0.6F, 1.6F) + rng.InsideUnitSphere() * 0.6F;
}

}  // namespace

Template Tower() {
  return {"Tower", [](Object& tower) {
            tower.tag = tags::Tower;
            tower.Add<MeshRenderer>(WholeTower(), Masonry(), Shadow::Moving);
            // One collider, since every contact that begins hurts the tower.
            // Its round top lets a steep shot from the deck pass.
            tower.Add<Collider>(Collider::Capsule{TowerWallRadius, 2 * TowerHeight});
          }};
}

Template BrokenTower() {
  return {"TowerFractured", [](Object& ruin) {
            Rng rng;
            for (const Fragment& fragment : TowerFragments()) AddFragment(ruin, fragment, rng);
          }};
}

void PrepareTower() { WholeTower(); }

}  // namespace fern::places
