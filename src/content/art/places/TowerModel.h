#pragma once

#include "engine/render/Mesh.h"

namespace fern::places {

// A piece that the tower breaks into, modelled where it stands in the whole.
struct Fragment {
  Asset<Mesh> mesh;
  // Its box, which stays clear of its neighbours'.
  Vec3 centre;
  Vec3 size;
  float heading = 0;
  bool falls = true;
};

// The way it leans as it breaks, as a heading about the tower's up.
inline constexpr float TowerFallHeading = 20;

// The stump's quarters first, then the loose stones, the deck and the rubble on the ground.
std::vector<Fragment> TowerFragments();
Asset<Mesh> WholeTower();

}  // namespace fern::places
