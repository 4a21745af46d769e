#pragma once

#include <functional>

#include "engine/scene/Failure.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace fern {

class Collider;
class Object;
struct Collision;

// A behaviour on an object, made by Object::Add. Components are called in the order they were
// added.
class Component : public Entity {
 public:
  virtual ~Component() = default;

  Object& object;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  // Enabled, on an active object, and past OnEnable.
  bool IsLive() const { return live; }

  // Runs the routine to its first wait. It ends when the object is deactivated or destroyed, not
  // when the component is switched off; on an inactive object it does not start.
  Task Start(Routine routine);
  void StopRoutines();

  // Delayed and repeating calls run in game time and outlast deactivation.
  Task After(float delay, std::function<void()> call);
  Task Every(float delay, float interval, std::function<void()> call);
  template <class Self, class Result>
  Task After(float delay, Result (Self::*method)()) {
    return After(delay, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  template <class Self, class Result>
  Task Every(float delay, float interval, Result (Self::*method)()) {
    return Every(delay, interval, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  void StopCalls();

  // When the object is first active, even if the component is off, with its fields already set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Before its first physics step or frame.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  // After animation.
  virtual void OnLateFrame() {}
  // In place of all other calls while a GameHold exists.
  virtual void OnHeldFrame() {}
  // In the middle of the first move since the object's pose was last read: only take a note.
  virtual void OnMoved() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnQuit() {}

  // Contacts also reach a component that is off.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 protected:
  Component();

 private:
  friend class Object;
  friend class World;
  template <class T>
  friend T* As(Component& component);

  // Brings OnCreate, OnEnable and OnDisable in line with the object's and the component's switches.
  void Refresh();

  uint64_t order = 0;
  unsigned phases = 0;
  // Its class, as counted by Object::Add.
  uint16_t typeNumber = 0;
  bool enabled = true;
  bool underConstruction = false;
  bool created = false;
  bool live = false;
  bool started = false;
  bool ownsRoutines = false;
  bool doomed = false;
};

}  // namespace fern
