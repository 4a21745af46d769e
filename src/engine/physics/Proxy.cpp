/*
 * Gives a collider its Bullet shape and answers how a probe meets, touches or sweeps into it and
 * where a ray pierces it. Follow rebuilds the shape when the scale changes and places it anew on
 * each call; the queries read that shape and transform, so it must have run before them. Convex
 * shapes are tested directly, while for meshes and height fields Meet and Touches go through the
 * triangles near the probe, each as a small convex shape.
 */
#include "engine/physics/Proxy.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/scene/Object.h"

namespace fern {
namespace {

constexpr float SmallestScale = 1e-3F;

// The object's scale along the collider's own axes.
Vec3 ScaleOf(const Collider& collider) {
  // The columns are the collider's axes seen from the object. With a scale of (2, 1, 1) and a
  // collider turned by 90 degrees about z, its y axis lies along the object's x, which gives (1,
  // 2, 1). Lengths drop the sign of a mirrored scale.
  const glm::mat3 axes(glm::conjugate(collider.object.Rotation()) * collider.Rotation());
  const Vec3 scale = collider.object.Scale();
  return glm::max(Vec3(Length(scale * axes[0]), Length(scale * axes[1]), Length(scale * axes[2])),
                  SmallestScale);
}

std::optional<ContactPoint> MeetConvex(const Probe& probe, const Probe& other, float margin) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = probe.pose;
  input.m_transformB = other.pose;
  btPointCollector found;
  btGjkPairDetector(&probe.shape, &other.shape, &simplex, &depth)
      .getClosestPoints(input, found, nullptr);
  // The distance is negative in an overlap, so a margin of 0 admits only touching and overlapping
  // shapes. The normal points from `other` towards the probe.
  if (!found.m_hasResult || found.m_distance > margin) return {};
  return ContactPoint{FromBullet(found.m_pointInWorld), FromBullet(found.m_normalOnBInWorld),
                      found.m_distance};
}

// Without the depth of an overlap, which takes far longer to find than the overlap itself.
bool TouchesConvex(const Probe& probe, const Probe& other, float margin) {
  btGjkEpaSolver2::sResults cores;
  const btVector3 guess = other.pose.getOrigin() - probe.pose.getOrigin();
  if (btGjkEpaSolver2::Distance(&probe.shape, probe.pose, &other.shape, other.pose, guess, cores)) {
    // The distance is between the shapes without their margins. A ball's core is its centre and
    // its margin the radius: a core 0.7 from a triangle of margin 0 leaves a gap of 0.2 for a
    // radius of 0.5.
    return cores.distance - probe.shape.getMargin() - other.shape.getMargin() <= margin;
  }
  // Overlapping cores settle it at once; if the search failed instead, the slower test decides.
  return cores.status == btGjkEpaSolver2::sResults::Penetrating ||
         MeetConvex(probe, other, margin).has_value();
}

struct EachTriangle : btTriangleCallback {
  EachTriangle(const btTransform& pose, const std::function<void(const Probe&)>& visit)
      : pose(pose), visit(visit) {}

  void processTriangle(btVector3* corners, int, int) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would thicken the triangle, and probes would touch it above the
    // surface.
    triangle.setMargin(0);
    // The probe refers to a triangle that lives only for this call, so `visit` must not keep it.
    visit({triangle, pose});
  }

  const btTransform& pose;
  const std::function<void(const Probe&)>& visit;
};

}  // namespace

Proxy::Proxy(Collider& collider, uint64_t id) : collider(collider), id(id) {
  placed.setUserPointer(this);
  placed.setFriction(1);
  // Bullet tests no pair of two sleeping objects, so colliders are not checked against each other,
  // only against the moving bodies, which stay awake.
  placed.setActivationState(ISLAND_SLEEPING);
}

void Proxy::Follow() {
  // Rounding in the rotations changes the scale a little, and that must not rebuild the shape each
  // time. At a scale of (1, 1, 1) the change has to exceed about 0.0017.
  if (const Vec3 now = ScaleOf(collider); Distance(now, scale) > 1e-3F * Length(now)) {
    scale = now;
    // Only a height field sets an offset.
    shapeOffset = {};
    std::visit([this](const auto& described) { Shape(described); }, collider.GetShape());
    placed.setCollisionShape(shape.get());
  }
  const Quat rotation = collider.Rotation();
  placed.setWorldTransform(ToBullet(collider.Center() + rotation * shapeOffset, rotation));
  if (!positionAtLastStep) positionAtLastStep = Position();
}

void Proxy::Shape(Collider::Box box) {
  const Vec3 half = box.size * scale / 2.0F;
  shape = std::make_unique<btBoxShape>(ToBullet(half));
  // The largest ball that fits inside; MovingBody measures by it when a motion is long enough to
  // need a sweep. A box of (2, 4, 6) at scale 1 has 1.
  innerRadius = std::min({half.x, half.y, half.z});
}

void Proxy::Shape(Collider::Sphere sphere) {
  // It stays round under an uneven scale, and the largest axis counts: 0.5 at (1, 3, 2) gives 1.5.
  innerRadius = sphere.radius * std::max({scale.x, scale.y, scale.z});
  shape = std::make_unique<btSphereShape>(innerRadius);
}

void Proxy::Shape(Collider::Capsule capsule) {
  innerRadius = capsule.radius * std::max(scale.x, scale.z);
  // Bullet counts only the part between the caps: a height of 2 with a radius of 0.5 leaves 1. A
  // capsule lower than its two caps becomes a ball.
  const float shaft = std::max(capsule.height * scale.y - 2 * innerRadius, 0.0F);
  shape = std::make_unique<btCapsuleShape>(innerRadius, shaft);
}

void Proxy::Shape(const Asset<Surface>& surface) {
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(surface->indices.size() / 3);
  // Bullet reads indices and vertices in place, without a copy, so the surface's arrays must stay
  // where they are while the shape is in use.
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(surface->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = static_cast<int>(surface->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(surface->vertices.data());
  part.m_vertexStride = sizeof(Vec3);
  triangles = std::make_unique<btTriangleIndexVertexArray>();
  triangles->addIndexedMesh(part);
  triangles->setScaling(ToBullet(scale));
  shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

void Proxy::Shape(const Asset<HeightField>& field) {
  // There must be at least one height. Bullet keeps a pointer to the heights here as well.
  const auto [low, high] = std::ranges::minmax(field->heights);
  auto terrain = std::make_shared<btHeightfieldTerrainShape>(
      field->columns, field->rows, field->heights.data(), low, high, 1, false);
  terrain->setLocalScaling(ToBullet(Vec3(field->spacing, 1, field->spacing) * scale));
  // The aim casts a long ray over the ground every frame; the heights of each block of cells
  // let it skip the blocks it passes over, and it still meets the same triangles.
  terrain->buildAccelerator();
  shape = std::move(terrain);
  // Bullet centres a height field on the middle of its bounds, and the offset moves it back. With
  // its corner at (0, 0), 5 by 5 points 2 apart and heights from 1 to 3, the offset is (4, 2, 4)
  // before scaling.
  const Vec2 middle =
      field->corner + Vec2(field->columns - 1, field->rows - 1) * field->spacing / 2.0F;
  shapeOffset = Vec3(middle.x, (low + high) / 2, middle.y) * scale;
}

std::optional<ContactPoint> Proxy::Meet(const Probe& probe, float margin) const {
  if (IsConvex()) return MeetConvex(probe, AsProbe(), margin);
  std::optional<ContactPoint> deepest;
  VisitTriangles(probe, margin, [&](const Probe& triangle) {
    // Each find narrows the margin for the next triangles: after gaps of -0.01 and -0.03, one of
    // -0.02 is refused.
    if (auto touch = MeetConvex(probe, triangle, deepest ? deepest->gap : margin)) deepest = touch;
  });
  return deepest;
}

bool Proxy::Touches(const Probe& probe, float margin) const {
  if (IsConvex()) return TouchesConvex(probe, AsProbe(), margin);
  bool touches = false;
  VisitTriangles(probe, margin, [&](const Probe& triangle) {
    // The visit cannot be broken off, but after the first touch the remaining triangles cost no
    // test.
    touches = touches || TouchesConvex(probe, triangle, margin);
  });
  return touches;
}

void Proxy::VisitTriangles(const Probe& probe, float margin,
                           const std::function<void(const Probe&)>& visit) const {
  const btTransform& pose = placed.getWorldTransform();
  btVector3 low;
  btVector3 high;
  // The triangles are kept in the shape's own space, so the probe's bounds are taken there, while
  // EachTriangle carries the pose that leads back to the world.
  probe.shape.getAabb(pose.inverseTimes(probe.pose), low, high);
  const btVector3 slack(margin, margin, margin);
  EachTriangle each(pose, visit);
  // The cast holds only for shapes that are not convex, which the callers have checked.
  static_cast<btConcaveShape&>(*shape).processAllTriangles(&each, low - slack, high + slack);
}

std::optional<ContactPoint> Proxy::Sweep(const Probe& probe, Vec3 motion) const {
  // The basis stays the same, so the probe slides along `motion` without turning.
  const btTransform end(probe.pose.getBasis(), probe.pose.getOrigin() + ToBullet(motion));
  btCollisionWorld::ClosestConvexResultCallback hit(probe.pose.getOrigin(), end.getOrigin());
  btCollisionWorld::objectQuerySingle(&probe.shape, probe.pose, end,
                                      const_cast<btCollisionObject*>(&placed), shape.get(),
                                      placed.getWorldTransform(), hit, 0);
  if (!hit.hasHit()) return {};
  // The last value is the share of `motion` covered before the hit: 0.25 of a motion of 4 means a
  // way of 1. The gap is 0, as the probe just touches there.
  return ContactPoint{FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld), 0,
                      hit.m_closestHitFraction};
}

std::optional<ContactPoint> Proxy::Pierce(Vec3 from, Vec3 motion) const {
  btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from), ToBullet(from + motion));
  btCollisionWorld::rayTestSingle(ToBullet(from, {}), ToBullet(from + motion, {}),
                                  const_cast<btCollisionObject*>(&placed), shape.get(),
                                  placed.getWorldTransform(), hit);
  if (!hit.hasHit()) return {};
  return ContactPoint{FromBullet(hit.m_hitPointWorld), Normalized(FromBullet(hit.m_hitNormalWorld)),
                      0, hit.m_closestHitFraction};
}

}  // namespace fern
