#pragma once

#include "engine/render/Mesh.h"

// The renderer's own seamless pictures. Values lie round one half.
namespace fern::patterns {

// A cube of this side, as a picture of its slices one below the other.
inline constexpr int SolidSide = 64;
// How many scales, clods or ripples lie along a side.
inline constexpr float SolidCells = 8;
inline constexpr float FlatCells = 64;

// Red is scales, green is stone.
Asset<Picture> Solid();
// Red is soil; green and blue are the slopes of ripples.
Asset<Picture> Level();
// Red is bare ground's cracked clods, in patches.
Asset<Picture> Grit();
// Red is a cloud's thickness, green how much of it faces the light.
Asset<Picture> Clouds();
Asset<Picture> SoftDot();

}  // namespace fern::patterns
