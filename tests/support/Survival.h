/*
 * Loads a level of the survival scene and gives a test shortcuts to stage an encounter, place the
 * player, and read or force the result. Nearly everything goes through `level`, which Enter
 * fetches again after each load, so a reference taken from an earlier level should not be kept.
 */
#pragma once

#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "kit/FPSPlayer.h"
#include "playtest/bot/ShootingBot.h"
#include "support/PlayedLevel.h"

namespace fern {

// A level of the real survival scene.
class Survival : public PlayedLevel {
 public:
  using Level = GameManagerForArcadeMode;

  explicit Survival(int number, int gun = 2) { Enter(number, gun); }

  void Enter(int number, int gun = 2) {
    LoadSurvivalLevel(*this, number, gun);
    level = Level::instance;
  }

  // Levels count from 1 and the list from 0: level 3 is entry 2.
  Object& Group() const { return *level->LevelServivalMode.at(level->PlayerLevel - 1); }

  // Enters the level with the first creature of that name alone in it.
  template <class AI>
  AI& Meet(int number, std::string_view name, int gun = 2) {
    Enter(number, gun);
    level->StopCalls();
    const Ref<Object> met = Group().FindChild(name);
    for (Object* other : Group().Children()) {
      // Things on other layers stay active.
      if (other->layer == met->layer && other != &*met) other->SetActive(false);
    }
    return *met->Get<AI>();
  }

  // Moves the player along the line to the creature.
  void StandOff(const Component& creature, float metres) const {
    const Vec3 at = creature.object.Position();
    // Keeps the player's bearing from the creature and changes only how far away he is.
    level->Player->SetPosition(at + Normalized(Flat(level->Player->Position() - at)) * metres);
  }
  float DistanceTo(const Component& creature) const {
    return Length(Flat(creature.object.Position() - level->Player->Position()));
  }

  void Win() {
    // Only the counts are set; the game itself has to notice them and open the panel.
    Level::AnimalKilled = Level::BodyShots = level->TotalAnimal;
    ASSERT_TRUE(WaitUntil([&] { return IsWon(); }));
  }

  bool IsWon() const { return level->panels.CompletePanel->ActiveSelf(); }
  bool IsLost() const { return level->panels.GameOverPanel->ActiveSelf(); }
  float& Health() const { return level->FpsPlayer->hitPoints; }

  Ref<Level> level;
};

}  // namespace fern
