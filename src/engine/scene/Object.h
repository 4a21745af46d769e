#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fern {

// Whether a look-up also sees inactive objects.
enum class Hidden { Skip, Include };

// A set of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

// The calls a component can get every frame.
enum class Phase { PhysicsStep, Frame, LateFrame, HeldFrame, Count };

// The calls that are worked out only for objects with a component that overrides them.
enum class News { Moves = static_cast<int>(Phase::Count), Triggers, Collisions };

// A named place in the scene's tree that carries components.
class Object final : public Entity {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // The tree. A new child sits at its parent's origin, on its parent's layer.
  Object& AddChild(std::string_view childName, Vec3 position = {}, Quat rotation = {});
  Ref<Object> Parent() const { return parent; }
  Object& Root();
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Throws on a bad index.
  Object& Child(int index) const { return *children.at(index); }
  // Invalid once a child is added, moved or destroyed.
  std::span<Object* const> Children() const { return children; }
  // By name or "a/b" path among the children, hidden ones too.
  Ref<Object> FindChild(std::string_view path) const;
  // By name at any depth, hidden ones too.
  Ref<Object> FindDescendant(std::string_view descendantName) const;
  // Keeps its place in the world, or with `keepWorldPose` off its local one.
  void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Also true of the object itself.
  bool IsWithin(const Object& ancestor) const;
  std::string Path() const;
  void SetLayerOfTree(int newLayer);

  // Components. One added outside a builder (see Build) is created at once.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  Ref<T> Get() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  // The first component of each type, as Get finds them, in one pass.
  template <class... T>
  std::tuple<T*...> GetEach() const;
  // These three include the object itself.
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const;
  // Calls every component, on or off, and catches its failures.
  void Notify(const std::function<void(Component&)>& call);
  bool Hears(News news) const { return heard & (1U << static_cast<int>(news)); }

  // Relative to the parent.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return fern::EulerAngles(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // In the world.
  Vec3 Position() const { return Placed().matrix[3]; }
  Quat Rotation() const { return Placed().rotation; }
  Vec3 EulerAngles() const { return fern::EulerAngles(Rotation()); }
  Vec3 Scale() const { return Placed().scale; }
  const Mat4& Matrix() const { return Placed().matrix; }
  Vec3 Right() const { return Rotation() * axis::Right; }
  Vec3 Up() const { return Rotation() * axis::Up; }
  Vec3 Forward() const { return Rotation() * axis::Forward; }
  Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 point, Vec3 up = axis::Up);
  // Along, and about, its own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
  void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(localRotation * Euler(angles))); }
  void RotateAround(Vec3 point, Vec3 about, float degrees);

 private:
  friend class World;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale{1};
  };

  explicit Object(std::string_view name) : name(name) {}

  const WorldPose& Placed() const {
    if (moved) UpdatePose();
    return pose;
  }
  void UpdatePose() const;
  void MarkMoved();
  void Link(Object* newParent);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void BeginAdopting();
  void Adopt(std::unique_ptr<Component> component, unsigned phases);
  template <class T, class Visit>
  bool VisitInChildren(Hidden hidden, Visit& visit) const;

  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable WorldPose pose;
  unsigned heard = 0;
  mutable bool moved = true;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool kept = false;
  bool doomed = false;
};

namespace detail {

template <class Owner, class... Args>
Owner* Declarer(void (Owner::*)(Args...));
template <class Pointer>
concept IsBase = std::same_as<Pointer, Component*>;

// Only components that override a call are put on its list.
// clang-format off
template <class T>
constexpr unsigned PhasesOf() {
  constexpr bool inherited[] = {
      requires { { Declarer(&T::OnPhysicsStep) } -> IsBase; },
      requires { { Declarer(&T::OnFrame) } -> IsBase; },
      requires { { Declarer(&T::OnLateFrame) } -> IsBase; },
      requires { { Declarer(&T::OnHeldFrame) } -> IsBase; },
      requires { { Declarer(&T::OnMoved) } -> IsBase; },
      requires { { Declarer(&T::OnTriggerEnter) } -> IsBase;
                 { Declarer(&T::OnTriggerExit) } -> IsBase; },
      requires { { Declarer(&T::OnCollisionEnter) } -> IsBase;
                 { Declarer(&T::OnCollisionExit) } -> IsBase; }};
  unsigned phases = 0;
  for (unsigned i = 0; i < std::size(inherited); ++i) phases |= inherited[i] ? 0 : 1U << i;
  return phases;
}
// clang-format on

// A number for each class of component, counted from 0 as they are first made.
uint16_t NewTypeNumber();
template <class T>
uint16_t TypeNumberOf() {
  static const uint16_t number = NewTypeNumber();
  return number;
}

}  // namespace detail

template <std::derived_from<Component> T, class... Args>
T& Object::Add(Args&&... args) {
  BeginAdopting();
  T* component = new T(std::forward<Args>(args)...);
  component->typeNumber = detail::TypeNumberOf<T>();
  Adopt(std::unique_ptr<Component>(component), detail::PhasesOf<T>());
  return *component;
}

// A dynamic_cast that remembers its answer for each class of component, since one that fails
// compares the names of all the bases, and a frame makes thousands.
template <class T>
T* As(Component& component) {
  enum Fit : uint8_t { Unknown, Fits, Misfits };
  static std::vector<Fit> known;
  if (component.typeNumber >= known.size()) known.resize(component.typeNumber + 1, Unknown);
  Fit& fit = known[component.typeNumber];
  if (fit == Unknown) {
    const T* match = dynamic_cast<T*>(&component);
    fit = match ? Fits : Misfits;
  }
  return fit == Fits ? static_cast<T*>(&component) : nullptr;
}

template <class T>
Ref<T> Object::Get() const {
  for (const auto& component : components) {
    if (T* match = As<T>(*component)) return match;
  }
  return {};
}

template <class... T>
std::tuple<T*...> Object::GetEach() const {
  std::tuple<T*...> found{};
  for (const auto& component : components) {
    ((std::get<T*>(found) = std::get<T*>(found) ? std::get<T*>(found) : As<T>(*component)), ...);
  }
  return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components) {
    if (T* match = As<T>(*component)) found.emplace_back(match);
  }
  return found;
}

template <class T>
Ref<T> Object::GetInParents() const {
  for (const Object* at = this; at; at = at->parent) {
    if (Ref<T> found = at->Get<T>()) return found;
  }
  return {};
}

template <class T, class Visit>
bool Object::VisitInChildren(Hidden hidden, Visit& visit) const {
  for (const auto& component : components) {
    if (T* match = As<T>(*component); match && visit(*match)) return true;
  }
  for (const Object* child : children) {
    const bool seen = child->activeSelf || hidden == Hidden::Include;
    if (seen && child->VisitInChildren<T>(hidden, visit)) return true;
  }
  return false;
}

template <class T>
Ref<T> Object::GetInChildren(Hidden hidden) const {
  Ref<T> found;
  auto takeFirst = [&](T& match) { return static_cast<bool>(found = match); };
  VisitInChildren<T>(hidden, takeFirst);
  return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Hidden hidden) const {
  std::vector<Ref<T>> found;
  auto takeAll = [&](T& match) {
    found.emplace_back(match);
    return false;
  };
  VisitInChildren<T>(hidden, takeAll);
  return found;
}

}  // namespace fern
