#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace fern {

struct RayHit {
  Ref<Collider> collider;
  // Empty when the collider belongs to no rigid body.
  Ref<RigidBody> body;
  // The rigid body's object, or else the collider's own.
  Ref<Object> object;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// What a cast or an overlap can find. A plain LayerMask will do.
struct CastFilter {
  CastFilter(LayerMask layers = AllLayers) : layers(layers) {}
  // No triggers, and nothing on or below `except`.
  static CastFilter Solids(LayerMask layers = AllLayers, Ref<Object> except = {});

  bool Admits(const Collider& collider) const;

  LayerMask layers;
  bool triggers = true;
  Ref<Object> except;
};

// Casts see colliders where they are now, hit triggers, ignore a collider they start in and give
// the nearest hit. A direction may have any length.
namespace physics {

inline const Vec3 Gravity{0, -9.81F, 0};

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float range, CastFilter filter = {});
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, CastFilter filter = {});
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float range,
                                 CastFilter filter = {});
// In the order in which the colliders were switched on.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, CastFilter filter = {});

// Where an upright capsule that tried to walk has ended up.
struct Slide {
  Vec3 center;
  // Whether it stands on something no steeper than the slope limit.
  bool grounded = false;
  bool hitCeiling = false;
};

// Moves an upright capsule by `motion`, out of whatever it is in and along whatever it meets. It
// climbs no slope steeper than `slopeLimit` degrees and does not slip on a gentler one. Moves no
// object; pass CastFilter::Solids(layers, walker).
Slide MoveAndSlide(Collider::Capsule capsule, Vec3 center, Vec3 motion, CastFilter filter,
                   float slopeLimit = 50);

// Whether colliders on these two layers touch; all do at first. Survives scene loads.
void SetLayersMeet(int first, int second, bool meet);
// Until one of the two is switched off.
void IgnoreCollision(Collider& first, Collider& second);

}  // namespace physics
}  // namespace fern
