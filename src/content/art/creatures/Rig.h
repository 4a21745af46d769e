#pragma once

#include "content/art/creatures/Anatomy.h"
#include "content/art/figures/Skeleton.h"

namespace fern::art {

// A species' skeleton, and which bone is which. Of a pair, the right-hand bone is the one named.
struct Rig {
  // Top, middle, ankle and ball.
  using Limb = std::array<int, 4>;

  // Made once, and safe on any thread.
  static const Rig& Of(Species species);
  explicit Rig(Anatomy source);

  // A place given in head lengths (see HeadAnatomy), on the resting figure.
  Vec3 OnHead(Vec3 local) const { return headOrigin + headTilt * local * anatomy.head.length; }
  Vec3 InHead(Vec3 point) const {
    return glm::conjugate(headTilt) * (point - headOrigin) / anatomy.head.length;
  }
  Vec3 NeckPoint(size_t index) const;
  Vec3 Snout() const { return OnHead({0, 0, 1}); }
  float HipHeight() const { return anatomy.hind.top.y; }
  int HeadCount() const { return anatomy.neckSpread > 0 ? 2 : 1; }
  // The bone itself for side 0, its twin for side 1.
  int Sided(int bone, int side) const { return side == 0 ? bone : skeleton[bone].mirror; }

  Anatomy anatomy;
  Skeleton skeleton;
  int hips = 0;
  int belly = 0;
  int chest = 0;
  std::vector<int> tail;
  // Without the head.
  std::vector<int> neck;
  int head = 0;
  int jaw = 0;
  // The eyelids wait inside the skull, and cover the eyes when their bone is this much wider.
  static constexpr float LidsShut = 2;
  int lids = 0;
  // What a ruff hangs on, if it has one: scaled so, it lies folded back along the neck.
  static constexpr Vec3 RuffFolded = {0.45F, 0.75F, 1};
  int ruff = -1;
  Limb hind{};
  Limb fore{};
  Quat headTilt;
  Vec3 headOrigin;

 private:
  void AddNeck();
  Limb AddLimb(const LimbAnatomy& limb, const std::array<const char*, 4>& names, int parent);
};

inline Vec3 PositionOf(const Vertebra& vertebra) { return {0, vertebra.y, vertebra.z}; }
inline Vec3 OnSide(Vec3 rightPoint, int side) {
  return rightPoint * Vec3(side == 0 ? 1 : -1, 1, 1);
}

}  // namespace fern::art
