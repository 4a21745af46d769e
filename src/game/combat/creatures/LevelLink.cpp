/*
 * Joins a creature to whichever of two controllers its scene has. Until Find has run, or where it
 * finds neither, scoring and hurting do nothing and the shares keep their defaults. The kill
 * counters are static and need no link.
 */
#include "game/combat/creatures/LevelLink.h"

#include "engine/ui/Slider.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "kit/FPSPlayer.h"

namespace fern {

void LevelLink::Find() {
  // Qualified, because plain Find would mean this method.
  if (const Ref<Object> controller = fern::Find("GameManager")) {
    _gameManager = controller->Get<GameManager>();
    _arcademodemanager = controller->Get<GameManagerForArcadeMode>();
  }
}

HitShares LevelLink::Shares() const {
  // This controller wins if both are present, whereas scores and damage go to both.
  if (_gameManager) return {_gameManager->hitDamageHeadSet, _gameManager->hitDamageBodySet};
  if (!_arcademodemanager) return {};
  return {_arcademodemanager->hitDamageHeadSet, _arcademodemanager->hitDamageBodySet};
}

void LevelLink::AddSccore(HitZone zone) const {
  if (_gameManager) _gameManager->AddSccore(PointsFor(zone));
  if (_arcademodemanager) _arcademodemanager->AddSccore(PointsFor(zone));
}

void LevelLink::HurtPlayer(float amount) const {
  const auto hurt = [amount](const LevelDisplay& display, FPSPlayer& player) {
    if (display.HealthSlider->Value() > 0) player.ApplyDamage(amount);
  };
  if (_gameManager) hurt(_gameManager->display, *_gameManager->_FPSPlayer);
  if (_arcademodemanager) hurt(_arcademodemanager->display, *_arcademodemanager->FpsPlayer);
}

void CountHuntingShot(HitZone zone) {
  ++(zone == HitZone::Head ? GameManager::HeadShots : GameManager::BodyShots);
}

void CountSurvivalKill(HitZone zone) {
  using Survival = GameManagerForArcadeMode;
  // Each kill counts here and again under its zone.
  ++Survival::AnimalKilled;
  ++(zone == HitZone::Head ? Survival::HeadShots : Survival::BodyShots);
}

}  // namespace fern
