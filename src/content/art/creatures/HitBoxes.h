#pragma once

#include "content/art/creatures/Creature.h"
#include "content/art/creatures/Rig.h"

// A creature's hit boxes, from its anatomy alone. `bones` are its objects, in the skeleton's order.
namespace fern::art {

// `rootZ` is the point of the anatomy that stands over the root.
HitBox BodyBox(const Rig& rig, Object& root, float rootZ, float scale);
std::vector<HitBox> HeadBoxes(const Rig& rig, const std::vector<Ref<Object>>& bones);
std::vector<HitBox> LimbBoxes(const Rig& rig, const std::vector<Ref<Object>>& bones);

}  // namespace fern::art
