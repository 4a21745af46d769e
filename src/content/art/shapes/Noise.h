#pragma once

#include "engine/core/Math.h"

// Repeatable noise with features about one unit across. Offset the point for another pattern.
namespace fern::shapes {

// Smooth, in -1..1.
float Noise(Vec2 point);
float Noise(Vec3 point);

// Layers of Noise, each twice as fine and half as strong as the last. In -1..1, mostly within ±0.5.
float Fractal(Vec2 point, int octaves = 4);
float Fractal(Vec3 point, int octaves = 4);

// Layers with sharp crests, as of mountains. In 0..1.
float Ridged(Vec2 point, int octaves = 4);

}  // namespace fern::shapes
