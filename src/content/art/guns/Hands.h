#pragma once

#include "engine/render/Mesh.h"

namespace fern::art::guns {

// A gloved hand, closed on what it holds, and its forearm. The measures are in millimetres.
struct Arm {
  std::string_view hand;
  std::string_view forearm;
  // From the hand's origin.
  Vec3 wrist;
  // The way to the elbow, which is out of view however the gun turns.
  Vec3 towardsElbow;
  Mesh (*makeGlove)();
};

// Round the grip, with its origin at the gun's.
extern const Arm RightArm;
// Cupped under a fore-end, with its origin in the palm.
extern const Arm LeftArm;

// From the wrist along z.
Mesh MakeSleeve();

}  // namespace fern::art::guns
