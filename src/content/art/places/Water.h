#pragma once

#include "content/art/places/Place.h"

namespace fern::places {

// A level sheet, somewhat larger than the outline, that shots splash on.
void AddLake(Object& root, const Clearing& outline, float level);
// It falls from a cliff that lies along `heading` from its foot.
void AddWaterfall(Object& root, Vec3 foot, float heading, float height);
void PrepareWater();

}  // namespace fern::places
