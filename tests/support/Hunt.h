#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/levelflow/GameManager.h"
#include "game/selection/LevelSelection.h"
#include "game/shared/Keys.h"
#include "kit/FPSPlayer.h"
#include "playtest/bot/ShootingBot.h"
#include "support/PlayedLevel.h"

namespace fern {

struct HuntOptions {
  std::string creature = "Boar";
  int level = 1;
  int gun = 2;
  // Otherwise it waits at the mission line.
  bool started = true;
};

// A level of the real jungle.
class Hunt : public PlayedLevel {
 public:
  explicit Hunt(const HuntOptions& options = {}) { Enter(options); }

  void Enter(const HuntOptions& options) {
    LoadHuntingLevel(*this, options.creature, options.level, options.gun);
    level = GameManager::instant;
    if (options.started) PressStart();
  }

  void PressStart() {
    Tap("Close");
    ASSERT_TRUE(WaitUntil([&] { return Tap("START"); }));
  }

  // The living dinosaurs of the target kind, or of the others.
  static std::vector<Ref<AttackingAI>> Living(bool targets = true, Hidden hidden = Hidden::Skip) {
    std::vector<Ref<AttackingAI>> all = FindAll<AttackingAI>(hidden);
    std::erase_if(all, [&](Ref<AttackingAI> ai) {
      return !ai->bodyDeathBool || (ai->myDinoName == store::GetString(keys::Animal)) != targets;
    });
    return all;
  }

  static void Hit(AttackingAI& ai, HitZone zone, float healthLeft = 0) {
    ai.HealthBar->SetFillAmount(healthLeft);
    zone == HitZone::Head ? ai.HedDeath() : ai.BodyDeath();
  }

  // Long enough for a wave to arrive and start.
  void Kill(HitZone zone = HitZone::Body, bool target = true) {
    Hit(*Living(target).at(0), zone);
    Frames(3);
  }

  void Win() {
    while (GameManager::AnimalKilled < level->TotalAnimal) Kill();
    ASSERT_TRUE(WaitUntil([&] { return level->panels.CompletePanel->ActiveSelf(); }));
    Wait(1);
  }

  void RunOutTheClock() {
    GameManager::Timer = 0.2F;
    Wait(1);
  }

  bool IsLost() const { return level->panels.GameOverPanel->ActiveSelf(); }
  float& Health() const { return level->_FPSPlayer->hitPoints; }
  // A place on the ground straight ahead of the player, where all is open.
  Vec3 Ahead(float metres) const {
    const Vec3 ahead = level->ground.Player->TransformPoint({0, 0, metres});
    return navigation::FindPath(ahead, ahead).at(0);
  }

  Ref<GameManager> level;
};

}  // namespace fern
