#pragma once

#include "engine/scene/Scene.h"

namespace fern::places {

// The archer stands at this height, on a platform that is open towards +x.
inline constexpr float TowerHeight = 6;
inline constexpr float TowerRadius = 2;
// Where the wall is for what bumps into it.
inline constexpr float TowerWallRadius = 1.75F;

// "Tower": its model, and a collider up to the platform on an object tagged Tower.
Template Tower();
// "TowerFractured": the same tower as a stump and loose pieces, which fall as soon as it is
// spawned.
Template BrokenTower();
void PrepareTower();

}  // namespace fern::places
