#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "playtest/Session.h"

namespace fern::playtest {

enum class Mode { Hunting, Survival, Archery };

struct LevelChoice {
  Mode mode = Mode::Hunting;
  // A roster index; for hunting only.
  int creature = 0;
  int level = 1;
};

// From the start-up screen or the menu into the level's scene, buying the best affordable gun on
// the way. Throws if it cannot get there.
void EnterLevel(Session& game, const LevelChoice& goal);
// Closes ads and the consent form until none is in the way.
void CloseAds(Session& game);

// Finds its way through the start-up screen and the menu by touch alone, from wherever in them it
// is. Every call tells whether it got there.
class MenuWalker {
 public:
  explicit MenuWalker(Session& game) : game(game) {}

  bool GoToMain();
  // Stops with the goal's level chosen. Fails on a level that is locked.
  bool GoToLevel(const LevelChoice& goal);
  // Returns in the first frames of the play scene.
  bool Start(const LevelChoice& goal);

  // Taps a button as soon as it can be reached.
  bool Press(std::string_view name);
  // These two scroll their list to the entry and tap it.
  bool PickCreature(int creature);
  bool PickGun(int gun);

 private:
  bool OpenLevels(const LevelChoice& goal);
  bool Shop();
  bool Pick(Ref<Object> entry);
  void Swipe(Vec2 from, Vec2 to);

  Session& game;
};

}  // namespace fern::playtest
