#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace fern {

class NavAgent;

// Roaming between waypoints. The longer a creature has walked, the longer it rests on arrival.
struct Wander {
  std::vector<Ref<Object>> WayPoints;
  int index = 0;
  // Grows on the way and runs down at rest; below 10 the creature is still making up its mind.
  float AnimTime = 0;
  // How near a waypoint counts as there.
  float reach = 5;

  // Takes the scene's objects named `prefix` plus 1..count, and one of them as the goal.
  void FindWayPoints(std::string_view prefix, int count);
  void DrawWayPoint();

  // One frame of roaming, in which the creature either moves or rests.
  template <class Creature>
  void Step(Creature& creature, NavAgent& agent, void (Creature::*move)() = &Creature::walk) {
    const Pace pace = Advance(agent);
    if (pace == Pace::Move) (creature.*move)();
    if (pace == Pace::Rest) creature.Idle1();
  }
  // Heads for a newly drawn waypoint.
  void MoveOn(NavAgent& agent);

 private:
  enum class Pace { Unchanged, Move, Rest };

  Pace Advance(NavAgent& agent);
  Ref<Object> Goal() const;
  void Proceed(NavAgent& agent);
};

}  // namespace fern
