#pragma once

#include "playtest/bot/BowHand.h"
#include "playtest/bot/Play.h"

namespace fern {
class TDDinoAI;
class TDManager;
}  // namespace fern

namespace fern::playtest {

// Plays the archery mode with one thumb. It watches a creature for a moment, leads it by eye, and
// is a little off, as a player is. It saves fire and ice for the tough ones.
class ArcheryBot : public BowHand {
 public:
  // For the level that is loaded.
  explicit ArcheryBot(Session& session);

  // Lets at least a frame pass.
  void Step();

  // The aim that meets the creature's head, going by what it saw a moment ago.
  float AimAt(const TDDinoAI& dino);

 private:
  Ref<TDDinoAI> ChooseTarget() const;
  void ChooseArrow(const TDDinoAI& dino);

  Ref<TDManager> level;
};

// Straight into a level, past the menu: for tests and pictures.
void LoadArcheryLevel(Session& session, int level, bool tutorial = false);

// Plays the tutorial, if that is what is loaded, and then the level until an end panel shows.
Outcome PlayArcheryLevel(Session& session);

}  // namespace fern::playtest
