/*
 * Offers scene-wide functions that mostly forward to the current World. Spawn and Place share
 * Make, which creates the object, then runs the recipe and an optional placing step inside one
 * Build. Look-ups scan the World's objects in order and return the first match that passes the
 * visibility test.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace fern {
namespace {

Object& Make(const Template& recipe, std::string_view suffix, Ref<Object> parent,
             const std::function<void(Object&)>& place) {
  if (!recipe) throw std::logic_error("used an empty template");
  const std::string name = recipe.name + std::string(suffix);
  Object& object = parent ? parent->AddChild(name) : NewObject(name);
  Build([&] {
    recipe.build(object);
    // Placing comes after the recipe, so it overrides a pose the recipe set, and still falls
    // inside the Build, before the components are created.
    if (place) place(object);
  });
  return object;
}

bool IsSeen(const Object& object, Hidden hidden) {
  return hidden == Hidden::Include || object.ActiveInHierarchy();
}

}  // namespace

Object& NewObject(std::string_view name, Vec3 position, Quat rotation) {
  Object& object = World::Get().NewObject(name);
  object.SetPose(position, rotation);
  return object;
}

void Build(const std::function<void()>& builder) { World::Get().Build(builder); }

Object& Spawn(const Template& recipe) { return Make(recipe, "(Clone)", {}, {}); }

Object& Spawn(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
  // SetPose takes world values, so the position is not relative to the parent even when one is
  // given.
  return Make(recipe, "(Clone)", parent, [&](Object& copy) { copy.SetPose(position, rotation); });
}

Object& Spawn(const Template& recipe, Object& parent) {
  return Make(recipe, "(Clone)", parent, {});
}

Object& Place(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
  return Make(recipe, "", parent, [&](Object& copy) { copy.SetPose(position, rotation); });
}

void Destroy(Ref<Object> object, float delay) {
  if (object) World::Get().Destroy(*object, delay);
}

void KeepAcrossLoads(Object& object) { World::Get().Keep(object); }

Ref<Object> Find(std::string_view nameOrPath, Hidden hidden) {
  const size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& object : World::Get().Objects()) {
    if (object->name != first) continue;
    const Ref<Object> found = slash == std::string_view::npos
                                  ? Ref(*object)
                                  : object->FindChild(nameOrPath.substr(slash + 1));
    // A hidden match does not end the search: a later object of the same name may still be seen.
    if (found && IsSeen(*found, hidden)) return found;
  }
  return {};
}

Ref<Object> FindWithTag(std::string_view tag, Hidden hidden) {
  for (const auto& object : World::Get().Objects()) {
    if (object->tag == tag && IsSeen(*object, hidden)) return *object;
  }
  return {};
}

int ObjectCount() { return static_cast<int>(World::Get().Objects().size()); }

std::span<Component* const> ComponentsOf(const std::type_info& type) {
  return World::Get().ComponentsOf(type);
}

// Holds are counted, so with two alive the game stays held until both are gone.
GameHold::GameHold() { ++World::Get().holds; }

GameHold::~GameHold() {
  // A hold may outlive the World, and then there is no count left to lower.
  if (World::Exists()) --World::Get().holds;
}

bool GameHold::Any() { return World::Get().holds > 0; }

}  // namespace fern
