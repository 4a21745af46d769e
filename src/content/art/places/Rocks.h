#pragma once

#include "content/art/places/Species.h"

namespace fern::places {

// A ball of about these radii, or towards a `squareness` of 1 a block, chiselled into facets.
Mesh Chiselled(Rng rng, Vec3 radii, int triangles, float squareness = 0);

// Colours stone in beds, darker towards y = 0, with `cover` (moss, ash) on what faces up.
void Weather(Mesh& rock, Color stone, Color cover);
// Weathers it as the jungle's grey, mossy limestone.
void Overgrow(Mesh& rock);

}  // namespace fern::places
