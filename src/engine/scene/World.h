#pragma once

#include <array>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Current.h"
#include "engine/scene/Object.h"

namespace fern {

// Owns every object and drives the components' lives. The game uses it through Scene.h.
class World : public Current<World> {
 public:
  ~World();

  Object& NewObject(std::string_view name);
  void Build(const std::function<void()>& builder);
  void Destroy(Object& object, float delay);
  void Keep(Object& object) { object.Root().kept = true; }

  // Both in the order of creation.
  std::span<const std::unique_ptr<Object>> Objects() const { return objects; }
  std::span<Component* const> ComponentsOf(const std::type_info& type) const;

  void Run(Phase phase);
  void DestroyDue();
  // Never from inside a component's call.
  void DestroyNow(const std::vector<Object*>& roots);
  // Destroys at once everything that is not kept across loads.
  void Unload();
  void Quit();

  int holds = 0;

 private:
  friend class Component;
  friend class Object;

  struct Removal {
    Ref<Object> object;
    double due;
  };

  void SetAdopter(Object& object) { adopter = &object; }
  Object& TakeAdopter();
  void Register(Component& component);
  static void Refresh(std::vector<Component*>& components);
  void QueueStart(Component& component) { toStart.emplace_back(component); }
  void RunStarts();
  static void Doom(Object& object, std::vector<Component*>& components);

  std::vector<std::unique_ptr<Object>> objects;
  // By address, as a std::type_index hashes the whole name. The program is linked in one piece.
  std::unordered_map<const std::type_info*, std::vector<Component*>> byType;
  std::array<std::vector<Component*>, static_cast<size_t>(Phase::Count)> byPhase;
  std::vector<Component*> beingBuilt;
  std::vector<Ref<Component>> toStart;
  std::vector<Removal> removals;
  Object* adopter = nullptr;
  uint64_t lastOrder = 0;
  int buildDepth = 0;
};

}  // namespace fern
