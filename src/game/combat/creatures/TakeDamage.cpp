/*
 * Turns a creature's blow into harm according to the active scene: through the AttackingAI above
 * it in the jungle and survival scenes, or against the tower in archery, except during the
 * tutorial. In other scenes a blow does nothing.
 */
#include "game/combat/creatures/TakeDamage.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/archery/TDManager.h"
#include "game/archery/Tutorial.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/creatures/Effects.h"
#include "game/shared/Tags.h"

namespace fern {

void TakeDamage::OnCollisionEnter(const Collision& collision) {
  if (collision.object.tag == tags::Tower) TakeDamagePlayer();
}

void TakeDamage::TakeDamagePlayer() {
  const std::string_view sceneName = scene::ActiveName();
  if (sceneName == scenes::Jungle || sceneName == scenes::Survival) {
    object.GetInParents<AttackingAI>()->Takedamage();
  } else if (sceneName == scenes::Archery && !InArcheryTutorial()) {
    StrikeTower();
  }
}

void TakeDamage::StrikeTower() {
  Source->PlayOneShot(PlayerHurt);
  TDManager::instance->HealthBarController();
  Camera::Main()->object.Get<CameraShake>()->Shake = 0.2F;
  Start(TDManager::instance->BloodEffectController());
}

// Keeps `roarOnce` set for the second that it waits before stopping the sound.
Routine TakeDamage::RoarStop() {
  roarOnce = true;
  co_await Seconds(1);
  object.GetInParents<AttackingAI>()->RoarSoundStop();
  roarOnce = false;
}

}  // namespace fern
