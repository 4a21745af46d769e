#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationPlayer.h"

namespace fern {

// How fast a creature's feet cover the ground, in metres a second, when its root has moved by
// `step` in this frame facing the way of `heading`: along the way it faces, which is less than the
// root's while it swings round, and never backwards.
float PaceOf(Vec3 step, float heading);

// Plays the clips of a creature's strides as fast as its root covers the ground, however its rules
// speed it up or brake it, so that its planted feet stay put. Add it after the creature's own
// component, which may set their speeds too.
class Pace : public Component {
 public:
  Ref<AnimationPlayer> animation;
  // Each state that strides, and the ground speed that its clip was made for.
  std::vector<std::pair<std::string, float>> strides;

  void OnStart() override { lastPosition = object.Position(); }
  void OnFrame() override;

 private:
  Vec3 lastPosition;
};

}  // namespace fern
