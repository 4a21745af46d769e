#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fern {

// Lets physics move its object, with the colliders on and below it as its shape. Moving the object
// moves the body. Between steps the object is placed smoothly, and however fast it flies it passes
// through no collider unnoticed.
class RigidBody : public Component {
 public:
  float mass = 1;
  bool useGravity = true;
  // Moved only through its object; it still pushes other bodies and reports contacts.
  bool kinematic = false;
  // Contacts and spin never turn it; its object may still be turned.
  bool freezeRotation = false;
  // The same for moves along the world's x, y and z.
  glm::bvec3 freezePosition{false};
  // How fast it loses speed: 1 leaves about a third after a second.
  float drag = 0;
  float angularDrag = 0.05F;

  // Both read as zero after a step as a kinematic body.
  Vec3 velocity;
  // Radians a second, about the world's axes.
  Vec3 angularVelocity;

  // A force lasts for the next physics step.
  void AddForceAt(Vec3 force, Vec3 point);
  // An impulse changes the velocity at once.
  void AddImpulse(Vec3 impulse);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Dynamics;

  Vec3 pendingForce;
  Vec3 pendingTorque;
};

}  // namespace fern
