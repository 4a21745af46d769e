/*
 * Keeps a tree of objects linked by raw parent and child pointers, with each object owning its
 * components. World poses are cached: the local setters store a value and call MarkMoved, which
 * flags the object and everything below it, and UpdatePose recomputes a pose on the next read.
 * World-space setters convert to local values through the parent first, so all changes go through
 * that same marking. Active state is pushed down the tree at once, and the affected components are
 * handed to the World in one batch.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/World.h"

namespace fern {
namespace {

// A flattened object has no inverse; its children keep a sane value instead.
Vec3 Divided(Vec3 value, Vec3 scale) {
  // Works per axis: (4, 6, 5) by (2, 0, 5) gives (2, 6, 1).
  for (int i = 0; i < 3; ++i) value[i] = scale[i] == 0 ? value[i] : value[i] / scale[i];
  return value;
}

}  // namespace

void Object::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  RefreshActive();
}

void Object::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // The World sees the list only after the whole subtree has its new flags.
  World::Refresh(affected);
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf && (!parent || parent->activeInHierarchy);
  // Below an object whose state stays the same nothing can change, so the walk stops here.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) affected.push_back(component.get());
  for (Object* child : children) child->SpreadActive(affected);
}

Object& Object::AddChild(std::string_view childName, Vec3 position, Quat rotation) {
  Object& child = World::Get().NewObject(childName);
  child.Link(this);
  child.layer = layer;
  // Plain assignments are enough here: a new object has no components to tell and starts out
  // marked as moved.
  child.activeInHierarchy = activeInHierarchy;
  child.localPosition = position;
  child.localRotation = rotation;
  return child;
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // When the rest of the path fails under this child, a later sibling of the same name is still
    // tried.
    if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

// Depth first: a match deep under the first child wins over the second child itself.
Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
  for (Object* child : children) {
    if (child->name == descendantName) return child;
    if (Ref<Object> found = child->FindDescendant(descendantName)) return found;
  }
  return {};
}

void Object::Link(Object* newParent) {
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  if (parent) parent->children.push_back(this);
  MarkMoved();
}

void Object::SetParent(Ref<Object> newParent, bool keepWorldPose) {
  if (newParent && newParent->IsWithin(*this)) {
    throw std::logic_error("an object cannot be put inside itself");
  }
  // A copy, since Placed returns the cache that the calls below overwrite.
  const WorldPose before = Placed();
  Link(newParent.Get());
  if (keepWorldPose) {
    SetPose(before.matrix[3], before.rotation);
    // World scale 2 under a parent of scale 4 becomes local scale 0.5.
    SetLocalScale(parent ? Divided(before.scale, parent->Scale()) : before.scale);
  }
  RefreshActive();
}

int Object::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent) return;
  std::erase(parent->children, this);
  // The object is already out of the list, so the clamp's upper bound is the end of the remaining
  // siblings.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                          this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetLayerOfTree(int newLayer) {
  layer = newLayer;
  for (Object* child : children) child->SetLayerOfTree(newLayer);
}

uint16_t detail::NewTypeNumber() {
  static std::atomic<uint16_t> numbers = 0;
  return numbers++;
}

// Add calls this before it constructs the component, so the World knows the owner while the
// constructor runs.
void Object::BeginAdopting() { World::Get().SetAdopter(*this); }

void Object::Adopt(std::unique_ptr<Component> component, unsigned phases) {
  component->phases = phases;
  heard |= phases;
  // So that its colliders look again at who listens to them.
  MarkMoved();
  World::Get().Register(*components.emplace_back(std::move(component)));
}

// The count is taken first, so components added during the calls are not visited in this pass.
void Object::Notify(const std::function<void(Component&)>& call) {
  // By index: a component may add another.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.created) Guarded([&] { call(component); }, &component);
  }
}

void Object::SetLocalPosition(Vec3 position) {
  // Setting an equal value keeps the cached poses and sends no OnMoved.
  if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) MarkMoved();
}

// Undoes the outermost parent first, then this object's offset, rotation and scale in turn. With
// no parent or rotation, position 10 and scale 2 take world 14 to local 2.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
  if (parent) world = parent->InverseTransformPoint(world);
  return Divided(glm::conjugate(localRotation) * (world - localPosition), localScale);
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(
      glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void Object::RotateAround(Vec3 point, Vec3 about, float degrees) {
  const Quat turn = AngleAxis(degrees, about);
  // Half a turn about an upright axis at x = 1 takes an object from x = 3 to x = -1.
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

// The children of a moved object are always marked too, so the walk can stop at one.
void Object::MarkMoved() {
  if (std::exchange(moved, true)) return;
  if (Hears(News::Moves)) {
    for (const auto& component : components) component->OnMoved();
  }
  for (Object* child : children) child->MarkMoved();
}

void Object::UpdatePose() const {
  pose = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
  // Placed brings the parent up to date before this object's flag is cleared, so an unmarked
  // object never sits under a marked one. MarkMoved relies on that.
  if (parent) {
    const WorldPose& above = parent->Placed();
    pose.matrix = above.matrix * pose.matrix;
    pose.rotation = above.rotation * pose.rotation;
    pose.scale *= above.scale;
  }
  moved = false;
}

}  // namespace fern
