/*
 * Flies an arrow until its first contact, when it freezes, hangs on what it struck and deals its
 * damage once. A grenade counts down, then damages what lies within its radius and deactivates
 * itself.
 */
#include "kit/Projectiles.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "kit/DamageReceiver.h"
#include "kit/FPSPlayer.h"

namespace fern {

// Undoes what an earlier hit left behind, so an arrow can be launched again. Needed before any
// contact, which reads the player.
void ArrowObject::InitializeProjectile(FPSPlayer& shooter) {
  player = shooter;
  launchTime = time::Now();
  stuck = false;
  object.Get<RigidBody>()->kinematic = false;
  object.Get<Collider>()->SetEnabled(true);
}

void ArrowObject::OnFrame() {
  if (stuck) return;
  const Vec3 velocity = object.Get<RigidBody>()->velocity;
  if (Length(velocity) > 1) object.SetRotation(LookRotation(velocity));
  for (const Ref<Renderer>& part : object.GetAllInChildren<Renderer>()) {
    part->SetEnabled(time::Now() - launchTime >= visibleDelay);
  }
}

void ArrowObject::OnCollisionEnter(const Collision& collision) {
  if (std::exchange(stuck, true)) return;
  object.Get<RigidBody>()->kinematic = true;
  object.Get<Collider>()->SetEnabled(false);
  object.SetParent(collision.collider.object);
  // OnFrame no longer touches a stuck arrow, so one that hits before visibleDelay has passed would
  // stay unseen.
  for (const Ref<Renderer>& part : object.GetAllInChildren<Renderer>()) part->SetEnabled(true);
  struck(collision.collider);
  const Damage dealt{damage + damageAdd, object.Forward(), player->object.Position(), object};
  DamageByLayer(collision.collider, dealt, *player);
}

void GrenadeObject::OnFrame() {
  fuseTimeAmt -= time::Delta();
  if (fuseTimeAmt > 0) return;
  const Vec3 center = object.Position();
  // The amount is the same at any distance within the radius.
  for (const Ref<Collider>& near : physics::OverlapSphere(center, radius)) {
    DamageByLayer(*near, {damage, Normalized(near->Center() - center), center, object}, *thrower);
  }
  object.SetActive(false);
}

}  // namespace fern
