/*
 * Steps the registered rigid bodies and decides which broadphase pairs may collide. Step rewinds
 * the bodies, lets the collider set catch up, hands over the pending forces in BeginStep, steps
 * Bullet once and reads the results back in EndStep. The near callback runs inside that Bullet
 * step and asks the bodies for their solids, which BeginStep must have gathered by then.
 */
#include "engine/physics/Dynamics.h"

#include "engine/core/Time.h"
#include "engine/physics/ColliderSet.h"

namespace fern {
namespace {

// A collider of a moving body collides as part of that body's compound, not by itself.
std::vector<Proxy*> SolidsOf(const btBroadphaseProxy& entry) {
  const auto& object = *static_cast<const btCollisionObject*>(entry.m_clientObject);
  if (const MovingBody* body = MovingBody::Of(object)) return body->Solids();
  auto* proxy = static_cast<Proxy*>(object.getUserPointer());
  if (proxy->collider.trigger || proxy->IsSimulated()) return {};
  return {proxy};
}

// One permitted pair of parts lets two whole compounds collide. An empty list on either side, as
// from a trigger, forbids it.
bool Collide(const btBroadphasePair& pair) {
  const std::vector<Proxy*> others = SolidsOf(*pair.m_pProxy1);
  for (const Proxy* first : SolidsOf(*pair.m_pProxy0)) {
    for (const Proxy* second : others) {
      if (ColliderSet::Get().MayTouch(*first, *second)) return true;
    }
  }
  return false;
}

// Asked every step rather than once a pair, since layers, triggers and bodies change at any time.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
  if (Collide(pair)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  } else {
    // Drops the contacts cached in earlier steps, which would otherwise go on acting after the
    // pair was forbidden.
    ColliderSet::Get().BulletWorld().getPairCache()->cleanOverlappingPair(pair, &dispatcher);
  }
}

}  // namespace

Dynamics::Dynamics() {
  btDispatcher* dispatcher = ColliderSet::Get().BulletWorld().getDispatcher();
  static_cast<btCollisionDispatcher*>(dispatcher)->setNearCallback(NearCallback);
}

void Dynamics::Remove(RigidBody& body) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.body == &body; });
}

bool Dynamics::Rewind() {
  bool any = false;
  for (auto& [body, moving] : entries) {
    if (body->kinematic) {
      moving.reset();
      body->velocity = body->angularVelocity = body->pendingForce = body->pendingTorque = {};
      continue;
    }
    if (!moving) moving = std::make_unique<MovingBody>(*body);
    moving->Rewind();
    any = true;
  }
  return any;
}

void Dynamics::Step() {
  if (!Rewind()) return;
  ColliderSet::Get().CatchUp();
  for (auto& [body, moving] : entries) {
    if (!moving) continue;
    // Taken and cleared, so that a force acts in one step only, even when several steps run in a
    // frame.
    moving->BeginStep(std::exchange(body->pendingForce, {}),
                      std::exchange(body->pendingTorque, {}));
  }
  // With 0 substeps Bullet takes the time as one single step instead of cutting it by its own
  // clock.
  ColliderSet::Get().BulletWorld().stepSimulation(time::PhysicsStep, 0);
  for (auto& [body, moving] : entries) {
    if (moving) moving->EndStep();
  }
}

void Dynamics::Place(float blend) {
  for (auto& [body, moving] : entries) {
    if (moving && !body->kinematic) moving->Place(blend);
  }
}

}  // namespace fern
