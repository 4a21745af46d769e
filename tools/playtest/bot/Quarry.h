#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace fern::playtest {

// A living creature of a level.
struct Quarry {
  Ref<Object> object;
  // The fill of its health bar; 1 for those that have none.
  float health = 1;
  // Whether killing it brings the win nearer.
  bool wanted = true;
  bool harmless = false;
};

std::vector<Quarry> LivingQuarry();

}  // namespace fern::playtest
