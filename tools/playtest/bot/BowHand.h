#pragma once

#include "engine/core/Random.h"
#include "playtest/Session.h"
#include "playtest/bot/Thumbs.h"

namespace fern::playtest {

// Works the archer on the tower with one thumb. An aim is in degrees above level.
class BowHand {
 public:
  // Seconds from seeing something to acting on it.
  static constexpr float Reaction = 0.25F;

  explicit BowHand(Session& session) : session(session) {}

  // The aim that meets something which moves on steadily.
  float AimFor(Vec3 point, Vec3 velocity) const;
  // A whole shot, a little off. `aim` is asked twice, and gives nothing once the target is gone.
  void Shoot(const std::function<std::optional<float>()>& aim);

  // Its parts.
  void Draw();
  void DragTo(float aim);
  void Loose();

 protected:
  Session& session;

 private:
  Finger thumb{1};
  Rng unsteadiness;
};

}  // namespace fern::playtest
