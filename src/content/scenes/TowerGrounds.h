#pragma once

#include "game/archery/legacy/FollowArrow.h"

// What every scene with the tower on its origin shares.
namespace fern::content {

Vec3 OnPath(float heading, float distance, float toTheRight = 0);
Quat FacingTheTower(Vec3 position);

// Both are children of the rig, which turns so that its x axis runs down a path.
Object& AddArcherPost(Object& rig, std::string_view name);
FollowArrow& AddTowerCamera(Object& rig);
Object& AddSpawnPoint(float heading, float distance);
// It starts hidden.
Object& AddRangeWarning(float heading, float distance);

}  // namespace fern::content
