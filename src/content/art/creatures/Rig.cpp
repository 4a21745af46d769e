/*
 * Builds the resting skeleton of each species from its anatomy and hands it out by species value.
 * The constructor adds bones from the hips outwards, since each new bone needs the index of a
 * parent already in the skeleton. Neck and limbs follow the trunk, as they hang on the chest and
 * hips.
 */
#include "content/art/creatures/Rig.h"

#include <fmt/core.h>

namespace fern::art {

const Rig& Rig::Of(Species species) {
  static const std::vector<Rig> rigs = [] {
    std::vector<Rig> all;
    for (int i = 0; i < SpeciesCount; ++i) all.emplace_back(AnatomyOf(static_cast<Species>(i)));
    return all;
  }();
  return rigs[static_cast<size_t>(species)];
}

Rig::Rig(Anatomy source) : anatomy(std::move(source)) {
  hips = skeleton.Add("Hips", -1, PositionOf(anatomy.hips));
  belly = skeleton.Add("Belly", hips, PositionOf(anatomy.belly));
  chest = skeleton.Add("Chest", belly, PositionOf(anatomy.chest));
  // The last tail point only ends the last bone: five points make four bones, the first hung on
  // the hips.
  for (size_t i = 0; i + 1 < anatomy.tail.size(); ++i) {
    tail.push_back(skeleton.Add(fmt::format("Tail{}", i + 1), tail.empty() ? hips : tail.back(),
                                PositionOf(anatomy.tail[i])));
  }
  AddNeck();
  hind = AddLimb(anatomy.hind, {"Thigh", "Shin", "Foot", "Toes"}, hips);
  fore = AddLimb(anatomy.fore, {"Arm", "Forearm", "Hand", "Fingers"}, chest);
}

Vec3 Rig::NeckPoint(size_t index) const {
  // Two necks fork just above the shoulders and splay in a V, so that their heads keep well apart.
  const float apart = (index + 0.5F) / (anatomy.neck.size() - 0.5F);
  // With four points the shares are 1/7, 3/7, 5/7 and 1, so the nape alone gets the full spread.
  return PositionOf(anatomy.neck[index]) + axis::Right * (anatomy.neckSpread * apart);
}

// Needs at least two neck points, as the head hangs on the last neck bone.
void Rig::AddNeck() {
  const auto add = [&](const std::string& name, int parent, Vec3 position) {
    return HeadCount() == 2 ? skeleton.AddPair(name, parent, position)
                            : skeleton.Add(name, parent, position);
  };
  for (size_t i = 0; i + 1 < anatomy.neck.size(); ++i) {
    neck.push_back(add(fmt::format("Neck{}", i + 1), i == 0 ? chest : neck.back(), NeckPoint(i)));
  }
  const Vec3 nape = NeckPoint(neck.size());
  const HeadAnatomy& skull = anatomy.head;
  headTilt = Euler(skull.pitch, 0, 0);
  // Chosen so that the nape lies at (0, 0.32 * back.height, 0.02) in head lengths; OnHead needs
  // this and headTilt set before the jaw and ruff are placed.
  headOrigin = nape - headTilt * Vec3(0, skull.back.height * 0.32F, 0.02F) * skull.length;
  head = add("Head", neck.back(), nape);
  jaw = add("Jaw", head, OnHead({0, -0.02F, 0.14F}));
  lids = add("Lids", head, nape);
  if (anatomy.ruff) ruff = add("Ruff", head, OnHead({0, 0.08F, 0.06F}));
}

Rig::Limb Rig::AddLimb(const LimbAnatomy& limb, const std::array<const char*, 4>& names,
                       int parent) {
  const Joint joints[] = {limb.top, limb.middle, limb.ankle, limb.ball};
  Limb bones;
  for (int i = 0; i < 4; ++i) {
    // Each bone becomes the next one's parent, so the four form a chain.
    parent = bones[i] = skeleton.AddPair(names[i], parent, joints[i].Position());
  }
  return bones;
}

}  // namespace fern::art
