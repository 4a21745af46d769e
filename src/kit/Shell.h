#pragma once

#include "engine/scene/Scene.h"

namespace fern {

// A spent case. It is only ever seen leaving the gun, so it falls through everything, and it
// travels with its parent so that a running player does not overtake it.
class Shell : public Component {
 public:
  float mass = 0.1F;

  // `impulse` is in the world; the spin is in tens of turns a second.
  void Throw(Vec3 impulse, float rotateUp, float rotateSide, float duration);

  void OnFrame() override;
  // It goes back to the pool when its gun is put away.
  void OnDisable() override { lifeLeft = 0; }

 private:
  Vec3 velocity;
  Vec3 spin;
  float lifeLeft = 0;
};

}  // namespace fern
