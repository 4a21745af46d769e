#pragma once

#include <vector>

#include "content/art/humanoids/Humanoids.h"
#include "engine/render/Texture.h"

// What comes at the archer's tower.
namespace fern::content {

// How far from the tower's middle a creature stops to attack it.
inline constexpr float AttackingDistance = 10;

struct TowerRaider {
  Template creature;
  std::string_view name;
  Texture portrait;
};

// The seven kinds, in the order that the spawner numbers them.
std::vector<TowerRaider> TowerRaiders();
void PrepareTowerRaiders();

// `target` is where the scene's "HitPoint" lies in the goblin's own space.
Template GoblinTemplate(art::GoblinKind kind, Vec3 target);

}  // namespace fern::content
