#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace fern {

class NavAgent;

// Roaming between waypoints. The longer a creature has walked, the longer it rests on arrival.
struct Wander {
  enum class Pace { Unchanged, Move, Rest };

  std::vector<Ref<Object>> WayPoints;
  int index = 0;
  // Grows on the way and runs down at rest; below 10 the creature is still making up its mind.
  float AnimTime = 0;
  // How near a waypoint counts as there.
  float reach = 5;

  // Takes the scene's objects named `prefix` plus 1..count, and one of them as the goal.
  void FindWayPoints(std::string_view prefix, int count);
  void DrawWayPoint();

  // One frame of roaming. The caller plays the pace; an agent at rest is left where it was sent.
  Pace Step(NavAgent& agent);
  // Heads for a newly drawn waypoint.
  void MoveOn(NavAgent& agent);

 private:
  Ref<Object> Goal() const;
  void Proceed(NavAgent& agent);
};

}  // namespace fern
