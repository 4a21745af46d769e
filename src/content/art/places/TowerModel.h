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

std::vector<Fragment> TowerFragments();
Asset<Mesh> WholeTower();

}  // namespace fern::places
