/*
 * Kills by distance, once, at creation: the sphere collider plays no part in who dies. The
 * collider then grows in OnFrame until removeCollider disables it, which also ends the growth.
 */
#include "game/archery/legacy/Explosion.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/archery/legacy/Enemy.h"

namespace fern {

void Explosion::OnCreate() {
  sphereCollider = object.Get<Collider>();
  explode();
  Start(removeCollider());
}

void Explosion::explode() {
  ForEachLive<Enemy>([&](Enemy& walker) {
    const bool inRange = Distance(walker.object.Position(), object.Position()) <= killRange;
    if (inRange && walker.lives > 0) walker.die();
  });
}

Routine Explosion::removeCollider() {
  co_await Seconds(0.15F);
  sphereCollider->SetEnabled(false);
}

void Explosion::OnFrame() {
  if (!sphereCollider->Enabled()) return;
  const float radius = std::get<Collider::Sphere>(sphereCollider->GetShape()).radius;
  // Growth is three killRange a second, so a killRange of 4 adds about 1.8 in 0.15 seconds.
  sphereCollider->SetShape(Collider::Sphere{radius + killRange * 3 * time::Delta()});
}

}  // namespace fern
