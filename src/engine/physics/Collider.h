#pragma once

#include <variant>

#include "engine/core/Asset.h"
#include "engine/physics/Surface.h"
#include "engine/scene/Component.h"

namespace fern {

class RigidBody;
struct Proxy;

// A shape that casts can hit and that reports contacts. It follows its object's pose, scale and
// layer, and belongs to the nearest RigidBody on or above its object.
//
//   bone.Add<Collider>(Collider::Box{size}, center).trigger = true;
//
// Contacts are reported between any two colliders, moving or not, except the parts of one body. A
// collider that stands still and whose contacts nobody hears costs nothing from frame to frame.
class Collider : public Component {
 public:
  struct Box {
    Vec3 size{1};
  };
  struct Sphere {
    float radius = 0.5F;
  };
  // Upright; `height` is from tip to tip.
  struct Capsule {
    float radius = 0.5F;
    float height = 2;
  };
  // Surfaces and height fields are for scenery: they do not collide with each other.
  using Shape = std::variant<Box, Sphere, Capsule, Asset<Surface>, Asset<HeightField>>;

  // `center` and `rotation` place the shape within its object.
  explicit Collider(Shape shape, Vec3 center = {}, Quat rotation = {})
      : shape(std::move(shape)), center(center), rotation(rotation) {}

  // A trigger stops nothing and reports OnTriggerEnter and OnTriggerExit instead of collisions.
  bool trigger = false;

  const Shape& GetShape() const { return shape; }
  void SetShape(Shape newShape, Vec3 newCenter = {});
  // The middle of the shape, in the world.
  Vec3 Center() const;
  Quat Rotation() const;
  // Empty when it belongs to none.
  Ref<RigidBody> Body() const;
  // Its rigid body's object, or else its own.
  Object& BodyObject() const;

  void OnEnable() override;
  void OnMoved() override;
  void OnDisable() override;

 private:
  friend class ColliderSet;

  Shape shape;
  Vec3 center;
  Quat rotation;
  Proxy* proxy = nullptr;
};

// Two solid colliders touching, as one of them sees it. It goes to the collider's object and to its
// rigid body's. No exit is reported for a collider that is switched off or destroyed.
struct Collision {
  // The other side: its collider, and its rigid body's object or else the collider's.
  Collider& collider;
  Object& object;
  Vec3 point;
  // Points away from the other side.
  Vec3 normal;
};

}  // namespace fern
