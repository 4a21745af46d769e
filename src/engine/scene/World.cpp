/*
 * Owns the objects and drives their components through lists kept by type and by phase. Register
 * enters a component in those lists, RunStarts gives it OnStart, and Run then makes the calls of
 * one phase. DestroyDue and Unload both end in DestroyNow, which tells the components first and
 * only then clears the lists and frees the objects. Component calls can create or destroy things,
 * so the loops here work on copies, on indices or in rounds.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

namespace fern {
namespace {

// Indexed by the value of Phase, so the order here must match that enum.
constexpr void (Component::*PhaseCalls[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                               &Component::OnLateFrame, &Component::OnHeldFrame};

}  // namespace

World::~World() {
  // Unload passes over kept objects, so the mark is cleared first, and again in each round for
  // objects made during the last one.
  while (!objects.empty()) {
    for (const auto& object : objects) object->kept = false;
    Unload();
  }
}

Object& World::NewObject(std::string_view name) { return *objects.emplace_back(new Object(name)); }

Object& World::TakeAdopter() {
  if (!adopter) throw std::logic_error("components are made by Object::Add");
  return *std::exchange(adopter, nullptr);
}

void World::Register(Component& component) {
  component.order = ++lastOrder;
  byType[&typeid(component)].push_back(&component);
  for (size_t phase = 0; phase < byPhase.size(); ++phase) {
    // `phases` is a bit mask: a value of 5 enters the component in lists 0 and 2.
    if (component.phases & (1U << phase)) byPhase[phase].push_back(&component);
  }
  component.underConstruction = buildDepth > 0;
  if (component.underConstruction) beingBuilt.push_back(&component);
  component.Refresh();
}

void World::Build(const std::function<void()>& builder) {
  ++buildDepth;
  Guarded(builder);
  // Only the outermost build goes on from here, so nested builds are refreshed together, in the
  // order of creation.
  if (--buildDepth > 0) return;
  std::vector<Component*> built = std::exchange(beingBuilt, {});
  for (Component* component : built) component->underConstruction = false;
  Refresh(built);
}

void World::Refresh(std::vector<Component*>& components) {
  std::ranges::sort(components, {}, &Component::order);
  for (Component* component : components) component->Refresh();
}

std::span<Component* const> World::ComponentsOf(const std::type_info& type) const {
  const auto found = byType.find(&type);
  return found == byType.end() ? std::span<Component* const>() : found->second;
}

void World::RunStarts() {
  // What an OnStart queues lands in the emptied `toStart` and is handled in the next round, before
  // the phase begins.
  while (!toStart.empty()) {
    std::vector<Component*> batch;
    for (const Ref<Component> waiting : std::exchange(toStart, {})) {
      if (waiting) batch.push_back(waiting.Get());
    }
    std::ranges::sort(batch, {}, &Component::order);
    for (Component* component : batch) {
      // `live` is tested first, so a component that is not live leaves the queue without being
      // marked as started.
      if (!component->live || std::exchange(component->started, true)) continue;
      Guarded([&] { component->OnStart(); }, component);
    }
  }
}

void World::Run(Phase phase) {
  const bool held = phase == Phase::HeldFrame;
  if (!held) RunStarts();
  const auto index = static_cast<size_t>(phase);
  // By index: the list grows when a component spawns something.
  const std::vector<Component*>& list = byPhase[index];
  // The count is fixed at the start, so components added during the phase wait for its next run.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    // The held phase skips RunStarts, so it also accepts components that have not started.
    if (!component->live || !(component->started || held)) continue;
    Guarded([&] { (component->*PhaseCalls[index])(); }, component);
  }
}

void World::Destroy(Object& object, float delay) {
  removals.push_back({object, Clock::Get().now + delay});
}

void World::DestroyDue() {
  std::vector<Object*> due;
  std::erase_if(removals, [&, now = Clock::Get().now](const Removal& removal) {
    // An entry whose object is already gone is dropped whatever its due time. The rest leave the
    // list before DestroyNow runs, so OnDestroy may call Destroy again.
    if (removal.object && removal.due > now + 1e-5) return false;
    if (removal.object) due.push_back(removal.object.Get());
    return true;
  });
  if (!due.empty()) DestroyNow(due);
}

// In rounds, since what a component spawns as it goes belongs to the old scene too.
void World::Unload() {
  for (;;) {
    std::vector<Object*> roots;
    for (const auto& object : objects) {
      if (!object->parent && !object->kept) roots.push_back(object.get());
    }
    if (roots.empty()) return;
    DestroyNow(roots);
  }
}

void World::Doom(Object& object, std::vector<Component*>& components) {
  object.doomed = true;
  for (const auto& component : object.components) {
    // Collects only components not doomed before, so a repeated pass finds just what was added
    // since, and a root listed twice is told once.
    if (!std::exchange(component->doomed, true)) components.push_back(component.get());
  }
  for (Object* child : object.children) Doom(*child, components);
}

void World::DestroyNow(const std::vector<Object*>& roots) {
  // A component may add to its tree while it is told of the end, so this goes on until none does.
  for (;;) {
    std::vector<Component*> components;
    for (Object* root : roots) Doom(*root, components);
    if (components.empty()) break;
    Refresh(components);
    for (Component* component : components) {
      if (component->created) Guarded([&] { component->OnDestroy(); }, component);
    }
  }
  for (const auto& object : objects) {
    // Doom reaches all children, so the two marks differ only for a doomed object under a
    // surviving parent. It is unlinked before it is freed.
    if (object->parent && object->parent->doomed != object->doomed) object->Link(nullptr);
  }
  const auto isDoomed = [](const auto& thing) { return thing->doomed; };
  // These lists hold plain pointers, so they are cleared while the components still exist.
  for (auto& [type, list] : byType) std::erase_if(list, isDoomed);
  for (auto& list : byPhase) std::erase_if(list, isDoomed);
  std::erase_if(objects, isDoomed);
}

void World::Quit() {
  // The size is read again at each turn, as OnQuit may add objects.
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->ActiveInHierarchy()) objects[i]->Notify(&Component::OnQuit);
  }
}

}  // namespace fern
