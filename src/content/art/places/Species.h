#pragma once

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

namespace fern::places {

// How much of a model is made, by how far from the camera it is to be seen.
enum class Range { Near, Middle, Far };

// A thing that stands on the origin: bark and stone, and cards cut from the leaf sheet.
struct Model {
  Mesh solid;
  Mesh leaves;
};

// A kind of plant or rock. Its maker gives the same outline at every range for the same seed.
struct Species {
  Model (*make)(Rng rng, Range range) = nullptr;
  // The upright body that stops walkers and shots; without one it is walked through.
  float footRadius = 0;
  float topRadius = 0;
  float height = 0;
  // The radius of the patch of ground that it darkens.
  float shade = 0;
  // Undergrowth is drawn only nearby, and casts no shadow.
  bool undergrowth = false;
  // How many shapes its maker is asked for, from as many seeds.
  int variants = 4;
  // How far from its foot its drawn parts lie on the ground, where that is beyond its body.
  float spread = 0;
};

namespace species {

extern const Species Palm, TreeFern, Broadleaf, FlameTree, Conifer, DeadTree;
extern const Species Bush, Cycad, Fern, Taro, Grass, Flowers, Reeds, DryGrass, DeadShrub;
extern const Species Boulder, Crag, Slag, Basalt, Stones, Cinders, Scree, AshDrift;
extern const Species FallenLog, Bones;
// Landmarks, which Land::RaiseArch and Land::LaySkeleton give their bodies.
extern const Species Arch, Skeleton;
// Landmarks that stand beyond where anyone can go, and so have no body.
extern const Species Spire, BrokenCone, Butte;
inline constexpr float ArchHalfSpan = 13;

}  // namespace species
}  // namespace fern::places
