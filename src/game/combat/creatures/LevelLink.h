#pragma once

#include "engine/scene/Ref.h"
#include "game/combat/creatures/HitZone.h"
#include "game/levelflow/LevelTables.h"

namespace fern {

class GameManager;
class GameManagerForArcadeMode;

// A creature's way to the controller of its scene. Outside the two shooting scenes it has none.
struct LevelLink {
  static constexpr float BiteDamage = 7;

  Ref<GameManager> _gameManager;
  Ref<GameManagerForArcadeMode> _arcademodemanager;

  void Find();
  HitShares Shares() const;
  void AddSccore(HitZone zone) const;
  // Only while the player's health bar shows something.
  void HurtPlayer(float amount = BiteDamage) const;
};

// The controllers' counters of head and body kills.
void CountHuntingShot(HitZone zone);
void CountSurvivalKill(HitZone zone);

}  // namespace fern
