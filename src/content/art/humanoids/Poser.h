#pragma once

#include "content/art/humanoids/Physique.h"

namespace fern::art {

enum Side { RightSide, LeftSide };

// Mirrors what is given for the right side.
inline Vec3 OnSide(Side side, Vec3 right) { return right * Vec3(side == LeftSide ? -1 : 1, 1, 1); }

// The curve through keys, as a Clip draws it.
Vec3 Along(const std::vector<Clip::Key<Vec3>>& keys, float time);

// Poses a humanoid in its own space: the trunk first, then hands and feet.
struct Poser {
  // Each as Euler angles. The waist is halfway between hips and ribs.
  void Trunk(Vec3 hips, Vec3 ribs, Vec3 head);
  // Turns both pivots that way and leaves the body as it is.
  void SetPivots(Quat rotation);
  // Closes the fist round `point`. `elbow` is the way that the elbow points.
  void Grasp(Side side, Vec3 point, Vec3 fingers, Vec3 thumb, Vec3 elbow);
  // The same with a straight wrist.
  void Fist(Side side, Vec3 point, Vec3 thumb, Vec3 elbow);
  // `sole` is the point below the ankle. The knee points the way of the toes.
  void Step(Side side, Vec3 sole, Vec3 angles);

  const Physique& body;
  Pose& pose;

 private:
  void Reach(int end, Vec3 target, Vec3 bendTowards);
};

// Samples `posing(poser, seconds)` into a clip.
Clip Record(const Physique& body, float length, Wrap wrap,
            const std::function<void(Poser, float)>& posing);

}  // namespace fern::art
