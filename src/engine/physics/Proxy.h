#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace fern {

// A convex shape at a place in the world.
struct Probe {
  const btConvexShape& shape;
  btTransform pose;
};

// Where a probe meets a collider. The normal points away from the collider.
struct ContactPoint {
  Vec3 point;
  Vec3 normal;
  // Negative when they overlap.
  float gap = 0;
  // How much of a sweep was done.
  float fraction = 1;
};

// Bullet's side of an enabled collider.
struct Proxy {
  Proxy(Collider& collider, uint64_t id);

  // Brings shape and pose in line with the collider's.
  void Follow();

  bool IsConvex() const { return shape->isConvex(); }
  bool IsSimulated() const { return body && body->IsLive() && !body->kinematic; }
  Probe AsProbe() const {
    return {static_cast<btConvexShape&>(*shape), placed.getWorldTransform()};
  }
  Vec3 Position() const { return FromBullet(placed.getWorldTransform().getOrigin()); }

  // The deepest touch with a gap of at most `margin`.
  std::optional<ContactPoint> Meet(const Probe& probe, float margin = 0) const;
  // Whether there is one, which is quicker to tell.
  bool Touches(const Probe& probe, float margin = 0) const;
  // The first touch on the way.
  std::optional<ContactPoint> Sweep(const Probe& probe, Vec3 motion) const;
  std::optional<ContactPoint> Pierce(Vec3 from, Vec3 motion) const;

  Collider& collider;
  // Rises with each collider that is switched on; puts results in a repeatable order.
  const uint64_t id;
  Ref<RigidBody> body;
  std::vector<uint64_t> ignored;
  std::optional<Vec3> positionAtLastStep;
  // Of the largest sphere that fits into a convex shape.
  float innerRadius = 0;
  // The scale that the shape was made for; zero asks for a new shape.
  Vec3 scale{0};
  bool moved = false;

  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  // Shared with the rigid body's compound, which may hear of a change later.
  std::shared_ptr<btCollisionShape> shape;
  btCollisionObject placed;

 private:
  void Shape(Collider::Box box);
  void Shape(Collider::Sphere sphere);
  void Shape(Collider::Capsule capsule);
  void Shape(const Asset<Surface>& surface);
  void Shape(const Asset<HeightField>& field);
  // Those of a mesh or height field that may be within `margin` of the probe.
  void VisitTriangles(const Probe& probe, float margin,
                      const std::function<void(const Probe&)>& visit) const;

  // Bullet wants a height field placed by its middle.
  Vec3 shapeOffset;
};

}  // namespace fern
