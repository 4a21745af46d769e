#pragma once

#include "content/art/places/Tower.h"
#include "game/archery/legacy/FollowArrow.h"

// What every scene with the tower on its origin shares.
namespace fern::content {

// On the rig, which turns so that its x axis runs down a path.
inline const Vec3 ArcherPost{1.1F, places::TowerHeight, 0};

Vec3 OnPath(float heading, float distance, float toTheRight = 0);
Quat FacingTheTower(Vec3 position);

// The main camera, as a child of the rig.
FollowArrow& AddTowerCamera(Object& rig);
Object& AddSpawnPoint(float heading, float distance);
// It starts hidden.
Object& AddRangeWarning(float heading, float distance);

}  // namespace fern::content
