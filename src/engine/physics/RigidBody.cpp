/*
 * Sums up a body's forces and torques, and keeps it registered with the dynamics while it is
 * enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Dynamics.h"

namespace fern {

void RigidBody::AddForceAt(Vec3 force, Vec3 point) {
  pendingForce += force;
  // The arm starts at the object's position, so a push straight through that point adds no torque.
  pendingTorque += glm::cross(point - object.Position(), force);
}

void RigidBody::AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

void RigidBody::OnEnable() {
  ColliderSet::Get().NoteChangeOfBody(object);
  Dynamics::Get().Add(*this);
}

void RigidBody::OnDisable() {
  Dynamics::Get().Remove(*this);
  ColliderSet::Get().Release(*this);
}

}  // namespace fern
