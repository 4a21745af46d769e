#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

// What every component needs: making, finding and destroying objects.
namespace fern {

Object& NewObject(std::string_view name, Vec3 position = {}, Quat rotation = {});

// Components added inside `builder` are created when it ends, with their fields set. Scenes and
// templates are always built this way.
void Build(const std::function<void()>& builder);

// A recipe for an object. Templates are told apart by name.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return build != nullptr; }
  bool operator==(const Template& other) const { return name == other.name; }
};

// A copy named after the template plus "(Clone)": where the template puts it, at a place in the
// world, or at the template's place relative to a parent.
Object& Spawn(const Template& recipe);
Object& Spawn(const Template& recipe, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});
Object& Spawn(const Template& recipe, Object& parent);
// As Spawn, for what is part of a scene: the copy bears the template's own name.
Object& Place(const Template& recipe, Vec3 position = {}, Quat rotation = {},
              Ref<Object> parent = {});

// At the end of the frame in which `delay` seconds of game time have passed. Ignores an empty Ref.
void Destroy(Ref<Object> object, float delay = 0);
// Lets the object's whole tree outlive scene loads.
void KeepAcrossLoads(Object& object);

// Look-ups give the earliest match. They walk the scene, so keep what they return.
Ref<Object> Find(std::string_view nameOrPath, Hidden hidden = Hidden::Skip);
Ref<Object> FindWithTag(std::string_view tag, Hidden hidden = Hidden::Skip);
int ObjectCount();

// Every component of exactly this type, on or off. Invalid once one is added or destroyed.
std::span<Component* const> ComponentsOf(const std::type_info& type);

template <class T>
Ref<T> FindFirst(Hidden hidden = Hidden::Skip) {
  for (Component* component : ComponentsOf(typeid(T))) {
    if (hidden == Hidden::Include || component->object.ActiveInHierarchy()) {
      return static_cast<T*>(component);
    }
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip) {
  std::vector<Ref<T>> found;
  for (Component* component : ComponentsOf(typeid(T))) {
    if (hidden == Hidden::Include || component->object.ActiveInHierarchy()) {
      found.emplace_back(static_cast<T*>(component));
    }
  }
  return found;
}

// Visits every live T without allocating; `visit` may spawn and destroy.
template <class T, class Visit>
void ForEachLive(Visit&& visit) {
  for (size_t i = 0, count = ComponentsOf(typeid(T)).size(); i < count; ++i) {
    Component* component = ComponentsOf(typeid(T))[i];
    if (component->IsLive()) Guarded([&] { visit(static_cast<T&>(*component)); }, component);
  }
}

// While one exists the game stands still, in real time too: only the interface's events and
// OnHeldFrame run, and a finished scene load waits. For full-screen ads and system dialogs.
class GameHold {
 public:
  GameHold();
  ~GameHold();
  GameHold(const GameHold&) = delete;
  GameHold& operator=(const GameHold&) = delete;

  static bool Any();
};

}  // namespace fern
