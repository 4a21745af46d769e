/*
 * Takes a hit from the alarm to the removal of the body. `TakeHit` only reads the health bar to
 * decide on death, and it shows and scores the hit whether or not it killed.
 */
#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/creatures/CreatureActions.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/Keys.h"

namespace fern {

void AttackingAI::TakeHit(HitZone zone) {
  if (!bodyDeathBool) return;
  // A head hit outside hunting is the one that raises no alarm.
  if (zone == HitZone::Body || scenes::InHunting()) GameManager::OneDeath = true;
  if (IsKilledBy(zone)) {
    CountKill(zone);
    Die(zone);
  }
  feedback.Show(zone, PointsFor(zone));
  feedback.Bleed(object);
  level.AddSccore(zone);
}

bool AttackingAI::IsKilledBy(HitZone zone) const {
  // The bar must be empty first, whatever the zone. After that, a survival creature with
  // `bodyHitCounter` at 1 outlives a body hit but not a head hit.
  if (!creature::IsEmpty(*HealthBar)) return false;
  if (zone == HitZone::Head) return scenes::InHunting() || scenes::InSurvival();
  return !scenes::InSurvival() || bodyHitCounter <= 0;
}

void AttackingAI::CountKill(HitZone zone) {
  store::AddInt(keys::TotalXP, ExperienceFor(zone));
  if (scenes::InSurvival()) return CountSurvivalKill(zone);
  CountHuntingShot(zone);
  if (store::GetString(keys::Animal) == myDinoName) {
    ++GameManager::AnimalKilled;
    GameManager::Nextwave = true;
  } else {
    ++GameManager::ExtraAnimalKilled;
    GameManager::ExtraNextwave = true;
  }
}

void AttackingAI::Die(HitZone zone) {
  // From here on `TakeHit` returns at once, so the kill can't be counted twice in the three
  // seconds before removal.
  bodyDeathBool = false;
  creature::HideDisplay(*HealthBar);
  creature::SwitchOffMinimapMarker(object);
  // The kill camera may have frozen the pose.
  if (rig.Anim) rig.Anim->SetEnabled(true);
  Rest("Death");
  if (zone == HitZone::Body && !rig.AnimLegacy) agent->SetEnabled(false);
  creature::SetKinematic(object, true);
  if (!scenes::InSurvival()) Audio->clip = {};
  creature::PlayDeathCry(*Audio, DeathSound);
  for (const auto& collider : colliders) collider->SetEnabled(false);
  SetEnabled(false);
  Destroy(object, 3);
}

}  // namespace fern
