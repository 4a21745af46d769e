#pragma once

#include "content/art/places/LeafSheet.h"
#include "content/art/places/Species.h"

// The ways in which leaves are put on a plant.
namespace fern::places {

template <class T>
T ByRange(Range range, T near, T middle, T far) {
  return range == Range::Near ? near : range == Range::Middle ? middle : far;
}

// A level step along a heading.
inline Vec3 Outwards(float heading) { return Euler(0, heading, 0) * axis::Forward; }

// An arching leaf. Its angles are degrees above the level, at its root and at its tip.
struct Frond {
  Leaf leaf = Leaf::Fern;
  Vec3 root;
  float heading = 0;
  float rise = 60;
  float droop = -30;
  float length = 1;
  float width = 0.5F;
  float roll = 0;
  Color color{1};
  // How much its tip sways.
  float sway = 1;
};

void AddFrond(Mesh& mesh, const Frond& frond, Range range);

// `count` fronds round one root, from the `oldest`, which hangs lowest, to one that is `lift`
// degrees more upright.
void AddRosette(Mesh& mesh, Rng& rng, const Frond& oldest, int count, float lift, Range range);

// A ball of foliage, lit as one round mass.
void AddClump(Mesh& mesh, Rng rng, Vec3 centre, Vec3 radii, int cards, Leaf leaf = Leaf::Cluster);

// A whole treetop on one card, to be seen only from about the origin, lit like its `slope`.
void AddDistantCrown(Mesh& mesh, Rng& rng, Vec3 centre, Vec3 slope, float radius);

// A card that stands on (or, with a negative height, hangs from) `foot`, lit like the ground.
void AddUpright(Mesh& mesh, Leaf leaf, Vec3 foot, float heading, Vec2 size, float lean = 0);

}  // namespace fern::places
