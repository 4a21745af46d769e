/*
 * Moves scenery and reacts to bodies that meet it: ice sinks to the ground, water drifts and
 * splashes, and signs turn to the camera. The components share no state, and each works alone on
 * its object.
 */
#include "game/archery/legacy/Dressing.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/archery/Arrow.h"
#include "game/archery/legacy/Enemy.h"
#include "game/archery/legacy/FreezeArea.h"

namespace fern {

void PlaceOnGround::OnFrame() {
  if (!reachedGround) object.Root().Translate(-axis::Up * 2.0F * time::Delta());
}

void PlaceOnGround::OnTriggerEnter(Collider& other) {
  // Walkers, bodies, freeze areas and arrows are not ground, and neither is an ice cell; touching
  // them must not leave the heap hanging.
  const Object& root = other.object.Root();
  if (root.Get<Enemy>() || root.Get<Ragdoll>() || root.Get<FreezeArea>() || root.Get<Arrow>())
    return;
  if (other.object.name != "ice cell") reachedGround = true;
}

// Computed from the clock rather than added up, so after 10 seconds the offset is (-0.8, 0.5) at
// any frame rate.
void WaterEffect::OnFrame() { water->material.textureOffset = Vec2(-0.08F, 0.05F) * time::Now(); }

void WaterSplash::OnCreate() { meshCollider = object.Get<Collider>(); }

void WaterSplash::OnCollisionEnter(const Collision& collision) {
  Start(checkWater(collision.object, collision.point));
}

Routine WaterSplash::checkWater(Ref<Object> objectToCheck, Vec3 contactPoint) {
  if (!objectToCheck->Root().Get<Ragdoll>()) co_return;
  Spawn(splashEffect).SetPosition(contactPoint);
  // A spear splashes, but does not open the water for three seconds as a body does.
  if (objectToCheck->name == "Spear") co_return;
  meshCollider->SetEnabled(false);
  co_await Seconds(3);
  meshCollider->SetEnabled(true);
}

void BillBoard::OnFrame() { object.LookAt(Camera::Main()->object.Position()); }

}  // namespace fern
