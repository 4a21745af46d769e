/*
 * Runs the bodies' step before the contact search, and blends the shown poses by the share of a
 * step that has passed since the last one.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Dynamics.h"

namespace fern {

// The collider set comes first, because Dynamics uses it while being built and its bodies leave it
// when destroyed.
struct PhysicsWorld::Parts {
  ColliderSet colliders;
  Dynamics dynamics;
  Contacts contacts;
};

PhysicsWorld::PhysicsWorld() : parts(std::make_unique<Parts>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
  parts->dynamics.Step();
  parts->contacts.Update();
}

void PhysicsWorld::PlaceBodies() {
  parts->dynamics.Place(Clock::Get().SincePhysicsStep() / time::PhysicsStep);
}

}  // namespace fern
