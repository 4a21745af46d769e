#pragma once

#include "content/art/creatures/Rig.h"

namespace fern::art {

// What a creature does with its body at one moment, as departures from standing still. Angles are
// degrees: pitch (positive bows), yaw (positive turns right) and roll.
struct Stance {
  struct Footing {
    Vec3 offset;
    // 1 in mid-stride, with the heel up and the toes hanging.
    float curl = 0;
  };

  Vec3 shift;
  Vec3 lean;
  // Pitch and yaw, spread along these parts. Positive pitch lifts the tail.
  Vec2 spine;
  Vec2 neck;
  Vec2 tail;
  // 1 holds the tail out straight, where it would trail behind as the body rises or falls.
  float stiffTail = 0;
  // Its pitch is against the horizon, whatever the neck does.
  Vec3 head;
  float jaw = 0;
  // For those on two legs: 1 reaches out with the claws, -1 tucks them in.
  float arms = 0;
  // 1 when the legs have given way and go where the body goes.
  float fallen = 0;
  // 1 when neck and tail lie on the ground, and the eyes are shut.
  float limp = 0;
  // Right hind, left hind, right fore, left fore.
  std::array<Footing, 4> feet;
};

using Motion = std::function<Stance(float seconds)>;

// A point of the skin at rest, and the bone that it moves with.
struct Landmark {
  int bone = 0;
  Vec3 position;
};

// What of the skin must stay out of the ground when it lies there. At rest, in the figure's space.
struct Outline {
  // Of the head and jaw and what adorns them, of the right-hand head with two.
  std::vector<Landmark> head;
  // Of the tail and what it bears: a club, feathers, spikes.
  std::vector<Landmark> tail;
  // Of the right legs and arms below the knee and the elbow: feet, claws, the feathers of a wing.
  std::vector<Landmark> limbs;
  // The skin of the belly and the left flank of the trunk, and the sail, spikes or plates on its
  // back, round which it keels over.
  std::vector<Vec3> flank;
};

// Poses the rig as the motion has it at that time. Feet stay where they are put, the hips sink if
// the legs would not reach, neck and tail trail behind the trunk, and nothing goes underground:
// with an outline, nothing that the head, the tail or an arm bears either, nor a fallen foot's
// toes.
void Assume(Pose& pose, const Rig& rig, const Motion& motion, float seconds,
            const Outline* outline = nullptr);

}  // namespace fern::art
