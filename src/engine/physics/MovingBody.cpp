/*
 * Keeps a Bullet body and a rigid body's object in agreement, in both directions. `previous` and
 * `current` are the ends of the last step and `shown` is what the object was last given; where the
 * object differs from `shown`, someone else moved it, and the other two poses follow. A step runs
 * Rewind, BeginStep and EndStep in that order, and Place blends for display in between. The solid
 * colliders go to Bullet as one compound about their mean centre.
 */
#include "engine/physics/MovingBody.h"

#include "engine/core/Time.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Physics.h"

namespace fern {
namespace {

// Bullet multiplies the frictions of what touches: 0.6 against a plain collider, whose own is 1,
// and 0.36 between two bodies.
constexpr float Friction = 0.6F;

// Bullet wants the share that is lost in a second.
float Damping(float drag) { return 1 - std::exp(-drag); }

Vec3 FreeAxes(const RigidBody& body) { return Vec3(glm::not_(body.freezePosition)); }

}  // namespace

MovingBody::MovingBody(RigidBody& owner)
    : owner(owner), previous{owner.object.Position(), owner.object.Rotation()} {
  shown = current = previous;
  // A sleeping body would not be moved, although BeginStep gives it a new velocity every step.
  body.setActivationState(DISABLE_DEACTIVATION);
  body.setFriction(Friction);
  Rebuild();
}

MovingBody::~MovingBody() { ColliderSet::Get().BulletWorld().removeRigidBody(&body); }

const MovingBody* MovingBody::Of(const btCollisionObject& object) {
  // The cast relies on each rigid body in the world being a Body; a plain collider gives null.
  return btRigidBody::upcast(&object) ? &static_cast<const Body&>(object).self : nullptr;
}

// Position and rotation apart: an arrow that is turned every frame must lose none of its way.
void MovingBody::AdoptMoves() {
  const Vec3 shift = owner.object.Position() - shown.position;
  previous.position += shift;
  current.position += shift;
  if (const Quat rotation = owner.object.Rotation(); rotation != shown.rotation) {
    previous.rotation = current.rotation = rotation;
  }
}

void MovingBody::Show(Pose pose) {
  owner.object.SetPosition(pose.position);
  if (!owner.freezeRotation) owner.object.SetRotation(pose.rotation);
  // Read back rather than taken from `pose`: a frozen object keeps its own rotation, and that
  // difference must not pass for somebody's move in AdoptMoves.
  shown = {owner.object.Position(), owner.object.Rotation()};
}

void MovingBody::Rewind() {
  AdoptMoves();
  Show(previous = current);
}

void MovingBody::Place(float blend) {
  AdoptMoves();
  Show({Lerp(previous.position, current.position, blend),
        Slerp(previous.rotation, current.rotation, blend)});
}

void MovingBody::GatherSolids() {
  solids.clear();
  for (const auto& [id, part] : ColliderSet::Get().PartsOf(owner)) {
    if (!part->collider.trigger && part->IsConvex()) solids.push_back(part);
  }
  // A rescaled part counts as changed too, since its proxy then makes a new shape. `shapes` keeps
  // the old ones alive, so a new one cannot turn up at the same address.
  if (!std::ranges::equal(solids, shapes, {}, &Proxy::shape)) Rebuild();
}

void MovingBody::Rebuild() {
  btDiscreteDynamicsWorld& world = ColliderSet::Get().BulletWorld();
  if (body.isInWorld()) world.removeRigidBody(&body);
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
  // Only after the compound has let go of them, since it holds plain pointers.
  shapes.clear();
  centerOfMass = {};
  for (const Proxy* part : solids) {
    compound.addChildShape(btTransform::getIdentity(), shapes.emplace_back(part->shape).get());
    // The plain mean of the parts' places in the object's axes: parts at x = 1 and x = 3 give 2,
    // whatever their sizes.
    centerOfMass += glm::conjugate(current.rotation) * (part->Position() - current.position) /
                    static_cast<float>(solids.size());
  }
  world.addRigidBody(&body, ColliderSet::Bodies, ColliderSet::Bodies | ColliderSet::Colliders);
}

void MovingBody::CopySettings() {
  btVector3 inertia(owner.mass, owner.mass, owner.mass);
  // An empty compound has no extent to compute from, so the inertia stays at the mass on each
  // axis.
  if (!solids.empty()) compound.calculateLocalInertia(owner.mass, inertia);
  body.setMassProps(owner.mass, inertia);
  body.updateInertiaTensor();
  body.setLinearFactor(ToBullet(FreeAxes(owner)));
  body.setAngularFactor(owner.freezeRotation ? 0 : 1);
  // After the mass, because Bullet turns gravity into a force with it.
  body.setGravity(ToBullet(owner.useGravity ? physics::Gravity : Vec3(0)));
  body.setDamping(Damping(owner.drag), Damping(owner.angularDrag));
}

// Bullet moves a body by its speed at the end of a step. Holding half of the step's gain back until
// afterwards keeps what flies freely on its true parabola.
Vec3 MovingBody::HalfStepOfFall() const {
  if (!owner.useGravity || !solids.empty()) return {};
  // From rest with a step of, say, 0.02 s: Bullet starts at +0.0981, ends at -0.0981 and moves by
  // -0.001962, which is half of g t squared. EndStep then adds the other -0.0981.
  return physics::Gravity * FreeAxes(owner) * (time::PhysicsStep / 2);
}

void MovingBody::BeginStep(Vec3 force, Vec3 torque) {
  GatherSolids();
  const Vec3 lever = current.rotation * centerOfMass;
  const btTransform pose = ToBullet(current.position + lever, current.rotation);
  for (int i = 0; i < std::ssize(solids); ++i) {
    compound.updateChildTransform(i, pose.inverseTimes(solids[i]->placed.getWorldTransform()));
  }
  body.setCenterOfMassTransform(pose);
  CopySettings();
  body.setLinearVelocity(ToBullet(owner.velocity * FreeAxes(owner) - HalfStepOfFall()));
  body.setAngularVelocity(ToBullet(owner.freezeRotation ? Vec3(0) : owner.angularVelocity));
  body.applyCentralForce(ToBullet(force));
  // The force acts at the object's origin, which lies at -lever from the centre of mass. A lever
  // of (0, 1, 0) and a force of (1, 0, 0) add a torque of (0, 0, 1).
  body.applyTorque(ToBullet(torque - glm::cross(lever, force)));
}

// Bullet does not sweep compounds. A fast one is stopped a little inside the first solid on its
// way, where the next step finds the contact.
float MovingBody::FreeShareOf(Vec3 motion) const {
  ColliderSet& colliders = ColliderSet::Get();
  float share = 1;
  for (const Proxy* part : solids) {
    // Short motions are left to the solver: with an inner radius of 0.5, a motion of 0.25 is not
    // swept and one of 0.3 is.
    if (Length(motion) <= part->innerRadius / 2) continue;
    const btSphereShape core(part->innerRadius / 2);
    const Probe probe{core, part->placed.getWorldTransform()};
    for (const Proxy* other : colliders.Near(core, probe.pose, 0, motion)) {
      if (other->collider.trigger || other->IsSimulated() || !colliders.MayTouch(*part, *other))
        continue;
      if (const auto touch = other->Sweep(probe, motion)) share = std::min(share, touch->fraction);
    }
  }
  return share;
}

void MovingBody::EndStep() {
  const btTransform& pose = body.getCenterOfMassTransform();
  const Vec3 start = current.position + current.rotation * centerOfMass;
  const Vec3 motion = FromBullet(pose.getOrigin()) - start;
  if (!owner.freezeRotation) current.rotation = FromBullet(pose.getRotation());
  // `start` used the rotation from before the step and the last term uses the new one, so the
  // object turns about its centre of mass. A share below 1 cuts the way, not the turn or the
  // velocity.
  current.position = start + motion * FreeShareOf(motion) - current.rotation * centerOfMass;
  owner.velocity = FromBullet(body.getLinearVelocity()) + HalfStepOfFall();
  owner.angularVelocity = FromBullet(body.getAngularVelocity());
  Show(current);
}

}  // namespace fern
