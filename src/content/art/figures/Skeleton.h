#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Object.h"

namespace fern::art {

// The bones of a figure at rest, in its own space, parents first. None is rotated at rest, so every
// bone's axes are the figure's: x right, y up, z forward.
struct Skeleton {
  struct Bone {
    std::string name;
    int parent = -1;
    Vec3 position;
    // Its twin on the other side, or itself.
    int mirror = 0;
  };

  int Add(std::string name, int parent, Vec3 position);
  // Adds "Right<name>", which it returns, and its twin "Left<name>" right after it.
  int AddPair(const std::string& name, int parent, Vec3 rightPosition);
  const Bone& operator[](int bone) const { return bones[bone]; }
  int Count() const { return static_cast<int>(bones.size()); }

  // Makes an object of each bone, in the same order.
  std::vector<Ref<Object>> Instantiate(Object& parent) const;

  std::vector<Bone> bones;
};

// A skeleton being posed, in the figure's space. Pose parents before their children.
class Pose {
 public:
  explicit Pose(const Skeleton& skeleton) : skeleton(skeleton), turns(skeleton.Count()) {}

  // Moves the first bone, and with it all the others.
  Vec3 shift;
  // By bone. Only for bones without children, and then in every pose of a clip.
  std::map<int, Vec3> scales;

  Quat Rotation(int bone) const;
  Vec3 Position(int bone) const;
  // Where a point of the resting figure is now, if it moves with that bone.
  Vec3 Carry(int bone, Vec3 restPoint) const;

  // Relative to its parent.
  void Turn(int bone, Quat rotation) { turns[bone] = rotation; }
  Quat TurnOf(int bone) const { return turns[bone]; }
  // Relative to the figure.
  void Orient(int bone, Quat rotation);
  // Swings the bone the shortest way until a point that moves with it lies towards `target`.
  void Aim(int bone, Vec3 restPoint, Vec3 target);
  // Bends the two bones above `end` (a hand, an ankle) to bring it to `target`, or as near as they
  // reach. The middle joint, which must be bent at rest, points the way it does then, turned by
  // `swivel` degrees about the line to the target.
  void Reach(int end, Vec3 target, float swivel = 0);

 private:
  const Skeleton& skeleton;
  std::vector<Quat> turns;
};

// A sine of `turns` whole cycles.
inline float Wave(float turns) { return std::sin(2 * Pi * turns); }

// Samples `posing(pose, seconds)` into a clip.
Clip Record(const Skeleton& skeleton, float length, Wrap wrap,
            const std::function<void(Pose&, float)>& posing);

}  // namespace fern::art
