#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace fern {

// Gives a body to a creature whose rules only say where it goes, often straight at the player's
// eyes. It stays on the ground and out of the player, strides as fast as it moves, and faces the
// way it goes or, standing, the player. Add it after the creature's own component.
class Footwork : public Component {
 public:
  // The animator's bool that is set while the creature covers ground.
  static constexpr std::string_view Moving = "moving";

  Ref<Animator> animator;
  // The state whose clip keeps pace, and the ground speed that the clip was made for.
  std::string gait;
  float gaitSpeed = 1;
  // How near the player it can come, along the ground.
  float standOff = 2.3F;
  // How far behind the root its feet stand. On the move its body swings round only as fast as
  // keeps them going along its length, as a trailer follows its hitch, so that those planted stay
  // put; at 0 it turns about the root.
  float feetBehind = 0;
  // Bools that the rules set but never clear. They count for one frame.
  std::vector<std::string> pulses;

  // For so long it keeps its heading, standing or on the move.
  void HoldStill(float seconds);

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  Vec3 Foothold(Vec3 wanted) const;
  void Follow(Vec3 step);
  void TurnTowards(Vec3 direction, float mostDegrees);

  Ref<Object> player;
  Vec3 lastPosition;
  float heading = 0;
  float stillUntil = 0;
};

}  // namespace fern
