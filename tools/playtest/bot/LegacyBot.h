#pragma once

#include "playtest/bot/BowHand.h"
#include "playtest/bot/Play.h"

namespace fern {
class Enemy;
class Manager;
}  // namespace fern

namespace fern::playtest {

// Plays a level of the older tower-defence loop. It goes for the chest, and keeps fire for those
// that would take many arrows.
class LegacyBot : public BowHand {
 public:
  // Places in the data's list of special arrows.
  enum Special { Fire, Ice };

  using BowHand::BowHand;

  // Lets at least a frame pass.
  void Step();
  // Whether it was charged.
  bool Choose(Special arrow);
  // A shot with a steady hand at the walker's part of that name.
  void Snipe(Ref<Enemy> walker, std::string_view part);

 private:
  float AimAt(const Enemy& walker, std::string_view part, float secondsAhead) const;
};

// Unlocks them all: for tests and pictures.
void OpenLegacyLevels();
// From the first frame of the loop's menu into the scene of that card. Throws if it is not open.
void EnterLegacyLevel(Session& session, std::string_view card);

// Until an end panel has paid its coins.
Outcome PlayLegacyLevel(Session& session);

}  // namespace fern::playtest
