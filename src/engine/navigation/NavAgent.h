#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fern {

// Walks its object over the scene's navigation mesh, on the true ground, between OnFrame and
// animation. Moving the object moves the agent along the mesh. Enabling it places it on the nearest
// point of the mesh, and disabling it forgets its destination.
class NavAgent : public Component {
 public:
  // All of these may change at any time, also while it is disabled.
  float speed = 3.5F;
  float acceleration = 12;
  // Degrees a second at which it turns to face where it walks; 0 leaves the turning to others.
  float angularSpeed = 180;
  float stoppingDistance = 0;
  // Whether it slows down before its destination.
  bool autoBraking = true;
  float radius = 0.5F;
  // Whether it keeps clear of other agents.
  bool avoidance = true;

  // Orders are ignored while it is disabled. A point off the mesh means the nearest one on it.
  // Cheap enough for every frame.
  void SetDestination(Vec3 point);
  // Halts at once and keeps its destination.
  void Stop();
  void Resume();

  bool IsStopped() const { return stopped; }
  // The point it was last given, or where it stands.
  Vec3 Destination() const;
  // From an order until the agents next move.
  bool PathPending() const { return pathPending; }
  // Along its path; 0 without a destination.
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Crowd;

  bool TakesOrders() const;

  std::optional<Vec3> destination;
  Vec3 velocity;
  bool stopped = false;
  bool pathPending = false;
};

}  // namespace fern
