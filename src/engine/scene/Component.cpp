/*
 * Steps a component through its life by comparing what its switches and its object ask for with
 * what has been done so far. Refresh makes the calls; routines and timed calls go to the Scheduler
 * with the component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace fern {

Component::Component() : object(World::Get().TakeAdopter()) {}

void Component::SetEnabled(bool on) {
  if (enabled == on) return;
  enabled = on;
  Refresh();
}

void Component::Refresh() {
  if (underConstruction) return;
  if (!object.ActiveInHierarchy() && std::exchange(ownsRoutines, false)) StopRoutines();
  if (!created && object.ActiveInHierarchy() && !doomed) {
    created = true;
    Guarded([this] { OnCreate(); }, this);
  }
  // Worked out after OnCreate, which may have switched the component off; that nested Refresh
  // finds created already set and does not create again.
  const bool wanted = enabled && object.ActiveInHierarchy() && !doomed;
  if (wanted == live) return;
  live = wanted;
  if (live && !started) World::Get().QueueStart(*this);
  Guarded([this] { live ? OnEnable() : OnDisable(); }, this);
}

Task Component::Start(Routine routine) {
  ownsRoutines = true;
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutines() { Scheduler::Get().StopRoutines(*this); }

Task Component::After(float delay, std::function<void()> call) {
  return Scheduler::Get().Call(*this, delay, 0, std::move(call));
}

Task Component::Every(float delay, float interval, std::function<void()> call) {
  return Scheduler::Get().Call(*this, delay, interval, std::move(call));
}

void Component::StopCalls() { Scheduler::Get().StopCalls(*this); }

}  // namespace fern
