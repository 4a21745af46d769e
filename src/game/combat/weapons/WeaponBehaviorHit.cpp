/*
 * Deals out one hit: a push for a body under gravity, the creature's damage, then the kit's damage
 * by layer.
 */
#include "game/combat/weapons/CreatureHits.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/shared/Scenes.h"
#include "game/shared/Tags.h"
#include "kit/DamageReceiver.h"
#include "kit/FPSPlayer.h"

namespace fern {

void WeaponBehavior::HitObject(const RayHit& struck, Vec3 directionArg, bool isSecondCast) {
  if (struck.body && struck.body->useGravity) {
    // A physics step of 0.02 s gives half of `force`, and 0.01 s all of it.
    const float push = static_cast<float>(force) / (time::PhysicsStep * 100);
    struck.body->AddForceAt(directionArg * push, struck.point);
  }
  const Object& box = struck.collider->object;
  if (!IsDinosaurBox(box)) {
    ShootOlderCreature(box);
  } else if (!shotStartedKillCamera) {
    ShootDinosaur(box, damage, isSniper || isRifle);
  } else if (!scenes::InSurvival()) {
    return;
  }
  DamageByLayer(*struck.collider, {damageAmt, directionArg, camera->Position(), object}, *player);
  if (!isSecondCast && box.tag == tags::Flesh) ++hitCount;
}

}  // namespace fern
