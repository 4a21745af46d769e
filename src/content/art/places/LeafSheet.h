#pragma once

#include "engine/render/Material.h"
#include "engine/render/Screen.h"

// One painted picture from which every plant cuts its leaves.
namespace fern::places {

enum class Leaf {
  Palm,
  Fern,
  Cluster,
  Grass,
  Flowers,
  Taro,
  Needles,
  DryGrass,
  Reeds,
  Vine,
  Blossom
};

// Its part of the sheet, in texture coordinates. Every leaf grows upwards from its bottom edge.
Rect LeafArea(Leaf leaf);

// A vertex's alpha is how much it sways in the wind.
Material LeafMaterial();

}  // namespace fern::places
