/*
 * Links a collider to its proxy in ColliderSet, which exists from OnEnable to OnDisable. Moves and
 * new shapes only note a change there.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderSet.h"

namespace fern {

void Collider::SetShape(Shape newShape, Vec3 newCenter) {
  shape = std::move(newShape);
  center = newCenter;
  if (proxy) proxy->scale = {};
  OnMoved();
}

Vec3 Collider::Center() const { return object.TransformPoint(center); }

Quat Collider::Rotation() const { return object.Rotation() * rotation; }

Ref<RigidBody> Collider::Body() const { return object.GetInParents<RigidBody>(); }

Object& Collider::BodyObject() const {
  const Ref<RigidBody> body = Body();
  return body ? body->object : object;
}

void Collider::OnEnable() { ColliderSet::Get().Add(*this); }

void Collider::OnMoved() {
  // While disabled there is no proxy and nothing to note; Add notes the first change itself.
  if (proxy) ColliderSet::Get().NoteChange(*proxy);
}

void Collider::OnDisable() { ColliderSet::Get().Remove(*this); }

}  // namespace fern
