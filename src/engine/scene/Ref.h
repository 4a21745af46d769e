#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace fern {

// What a Ref can point at: an object or a component. Main thread only.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

 protected:
  Entity();
  ~Entity();

 private:
  template <class>
  friend class Ref;

  struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
  };
  [[noreturn]] static void ThrowEmpty(const std::type_info& type);

  // Outlives every engine, so that a static Ref left over from one run reads as empty in the next.
  static std::vector<Slot> slots;
  uint32_t slot;
};

// A handle that reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <std::derived_from<T> U>
  Ref(U* target) {
    if (!target) return;
    slot = static_cast<const Entity*>(target)->slot;
    generation = Entity::slots[slot].generation;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : Ref(other.Get()) {}

  explicit operator bool() const { return Target() != nullptr; }
  bool operator==(const Ref& other) const { return Target() == other.Target(); }

  // Null when empty. Never kept across frames.
  T* Get() const { return static_cast<T*>(Target()); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) Entity::ThrowEmpty(typeid(T));
    return target;
  }

 private:
  Entity* Target() const {
    if (generation == 0) return nullptr;
    const Entity::Slot& found = Entity::slots[slot];
    return found.generation == generation ? found.entity : nullptr;
  }

  uint32_t slot = 0;
  uint32_t generation = 0;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;
template <class T>
Ref(const Ref<T>&) -> Ref<T>;

}  // namespace fern
