/*
 * Roams by a single counter, `AnimTime`, which walking fills at half a unit per second and resting
 * drains at one. `Advance` reads it to choose between drawing a goal, walking on and resting, and
 * `Step` turns that answer into the creature's animation. Without waypoints nothing moves.
 */
#include "game/combat/creatures/Wander.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"

namespace fern {
namespace {

constexpr float Settled = 10;

}  // namespace

void Wander::FindWayPoints(std::string_view prefix, int count) {
  WayPoints.clear();
  for (int i = 1; i <= count; ++i) WayPoints.push_back(Find(fmt::format("{}{}", prefix, i)));
  DrawWayPoint();
}

void Wander::DrawWayPoint() { index = Random().Index(WayPoints.size()); }

Wander::Pace Wander::Advance(NavAgent& agent) {
  if (!Goal()) return Pace::Unchanged;
  const float distance = Distance(agent.object.Position(), Goal()->Position());
  // Up to 10 a new goal is drawn every frame. Arriving with 14 therefore means 4 s of rest, after
  // which the creature sets off again.
  if (AnimTime <= Settled) {
    MoveOn(agent);
  } else if (distance > reach) {
    Proceed(agent);
  } else {
    AnimTime -= time::Delta();
    agent.SetDestination(agent.object.Position());
    return Pace::Rest;
  }
  return Pace::Move;
}

void Wander::MoveOn(NavAgent& agent) {
  DrawWayPoint();
  Proceed(agent);
}

Ref<Object> Wander::Goal() const { return WayPoints.empty() ? nullptr : WayPoints.at(index); }

void Wander::Proceed(NavAgent& agent) {
  AnimTime += time::Delta() * 0.5F;
  if (Goal()) agent.SetDestination(Goal()->Position());
}

}  // namespace fern
