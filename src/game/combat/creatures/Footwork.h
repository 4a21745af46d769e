#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace fern {

// Gives a body to a creature whose rules only say where it goes, often straight at the player's
// eyes. It stays on the ground and out of the player, strides as fast as it moves, and faces the
// way it goes or, standing, the player. A foot that is down stays where it was put, whatever the
// clips and the rules do with the body, until the leg has to step to where the clip has it. Add it
// after the creature's own component.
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
  // The legs that it stands on, each from the hip down to the ball of the foot.
  std::vector<std::array<Ref<Object>, 4>> legs;

  // For so long it keeps its heading, standing or on the move.
  void HoldStill(float seconds);

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  struct Footing {
    // Where the foot is drawn, from where the clip has it.
    Vec3 slip;
    // On the ground, there, at whatever height the clip has it.
    std::optional<Vec3> planted;
    // Through a step, 0 to 1, where it set off from and where it goes.
    float step = 1;
    Vec3 from;
    Vec3 to;
    // The ball's height over the root, standing.
    float sole = 0;
    // The turns of hip, knee and ankle that the clip gave, and those that it is drawn with: a clip
    // that has stopped poses it no more.
    std::array<Quat, 3> clipTurns;
    std::array<Quat, 3> drawnTurns;
  };

  Vec3 Foothold(Vec3 wanted) const;
  void PlantFeet();
  void Place(Footing& foot, Vec3 clip, bool down, bool mayStep) const;
  void Follow(Vec3 step);
  void TurnTowards(Vec3 direction, float mostDegrees);

  Ref<Object> player;
  Vec3 lastPosition;
  float heading = 0;
  float stillUntil = 0;
  std::vector<Footing> footings;
  // Hip to ball, standing.
  float legLength = 0;
};

}  // namespace fern
