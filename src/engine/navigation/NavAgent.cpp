/*
 * Records orders and leaves the walking to Crowd, which reads them in its next update and writes
 * the velocity back. An agent is a member of the crowd from OnEnable to OnDisable.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/scene/Object.h"

namespace fern {

bool NavAgent::TakesOrders() const { return Enabled() && object.ActiveInHierarchy(); }

void NavAgent::SetDestination(Vec3 point) {
  if (!TakesOrders() || destination == point) return;
  destination = point;
  pathPending = true;
}

void NavAgent::Stop() {
  if (!TakesOrders()) return;
  stopped = true;
  velocity = {};
}

void NavAgent::Resume() { stopped = false; }

Vec3 NavAgent::Destination() const { return destination.value_or(object.Position()); }

float NavAgent::RemainingDistance() const {
  // While an order is pending, the crowd still holds the former path, so the straight distance
  // stands in.
  const std::optional<float> length = pathPending ? std::nullopt : Crowd::Get().PathLength(*this);
  return length.value_or(Distance(object.Position(), Destination()));
}

void NavAgent::OnEnable() { Crowd::Get().Add(*this); }

void NavAgent::OnDisable() {
  Crowd::Get().Remove(*this);
  destination.reset();
  velocity = {};
  stopped = pathPending = false;
}

}  // namespace fern
