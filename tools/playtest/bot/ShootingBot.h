#pragma once

#include <deque>

#include "playtest/bot/Play.h"
#include "playtest/bot/Quarry.h"
#include "playtest/bot/Thumbs.h"

namespace fern {
class Collider;
class FPSPlayer;
}  // namespace fern

namespace fern::playtest {

// Plays hunting and survival as a fair player would. It stands and shoots at whatever is nearest,
// walks up to what it cannot hit, steps aside from flames, and gives ground only once it is badly
// hurt.
class ShootingBot {
 public:
  // For the level that is loaded.
  ShootingBot();

  // Decides the touches for the next frame.
  void Step();
  void LetGo() { thumbs.LetGo(); }

 private:
  // What it saw of its target in one frame.
  struct Glimpse {
    Vec3 aimPoint;
    Vec3 position;
    // Half the width of the hit box, in metres.
    float radius = 0;
    bool inSight = false;
  };

  void ChooseTarget(const std::vector<Quarry>& quarry);
  float Urgency(const Quarry& quarry) const;
  void Watch();
  Ref<Collider> ChooseBox() const;
  bool CanHit(const Collider& box) const;

  // Returns whether the sights are on the target.
  bool Aim();
  void Shoot(bool onTarget);
  void Move(const std::vector<Quarry>& quarry);
  Vec3 WayToTarget() const;
  Vec3 WayOut(const std::vector<Quarry>& quarry) const;
  Vec3 Eye() const;

  Ref<FPSPlayer> player;
  Thumbs thumbs;
  Ref<Object> target;
  // The last quarter of a second. It acts on the oldest.
  std::deque<Glimpse> seen;
  Vec3 heading;
  int frame = 0;
};

// Straight into a level, past the menu: for tests and pictures. `creature` is a roster key.
void LoadHuntingLevel(Session& session, std::string_view creature, int level, int gun);
void LoadSurvivalLevel(Session& session, int level, int gun);

// Presses START or OK, declines the offers and plays until an end panel shows.
Outcome PlayShootingLevel(Session& session);

}  // namespace fern::playtest
