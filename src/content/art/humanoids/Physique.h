#pragma once

#include <string_view>

#include "content/art/figures/Skeleton.h"

namespace fern::art {

// Every humanoid has these bones. Paired ones are the right one; the left is the next.
namespace bone {
enum : int {
  Hips,
  // The pivots carry no skin. They let the aim bend the back about axes of its own.
  LowerPivot,
  Waist,
  UpperPivot,
  Ribs,
  Head,
  Arm,
  Forearm = Arm + 2,
  Hand = Forearm + 2,
  Thigh = Hand + 2,
  Shin = Thigh + 2,
  Foot = Shin + 2,
  // What the right hand holds and may let go of.
  Held = Foot + 2,
};
}  // namespace bone

// In metres, but for the factors.
struct Proportions {
  float hip = 0;
  // From the hips to the base of the neck.
  float torso = 0;
  // From the middle to a shoulder joint, and from there to the wrist.
  float shoulder = 0;
  float arm = 0;
  // The skull's radius.
  float head = 0;
  // Factors for the thickness of the limbs, and of the waist.
  float bulk = 1;
  float belly = 1;
  // Degrees by which it leans forward.
  float stoop = 0;
};

// A humanoid's frame. At rest its arms are spread, with the thumbs forward.
struct Physique : Proportions {
  Physique(std::string_view name, const Proportions& proportions);

  Vec3 At(int joint) const { return skeleton[joint].position; }
  // Its breadth, against a man's.
  float Girth() const { return shoulder / 0.28F; }
  // y is 0 at the hips and 1 at the neck; x and z are metres on a man.
  Vec3 OnTorso(Vec3 point) const {
    return {point.x * Girth(), hip + point.y * torso, point.z * Girth()};
  }
  // In skull radii from its middle.
  Vec3 OnHead(Vec3 point) const { return At(bone::Head) + (point + Vec3(0, 0.85F, 0.1F)) * head; }
  // From the right wrist, in metres on a man.
  Vec3 OnHand(Vec3 point) const { return At(bone::Hand) + point * HandSize(); }
  float HandSize() const { return 0.45F + 0.7F * bulk; }
  // From the right wrist to the middle of what the fist holds, which lies along z.
  Vec3 Grip() const { return Vec3(0.075F, -0.012F, 0) * HandSize(); }
  float Height() const { return OnHead(axis::Up).y; }

  std::string_view name;
  Skeleton skeleton;
};

}  // namespace fern::art
