#pragma once

#include "engine/render/Renderer.h"

// Things that a scene stands in a place for itself: looks only.
namespace fern::places {

inline constexpr float TargetRadius = 0.9F;
inline constexpr float TargetThickness = 0.3F;

// A straw target on an easel that stands on the root's origin. Gives the disc, which faces along z.
Object& AddStrawTarget(Object& root);

// A sheet of shallow water in a ring of stones, on level ground.
inline const Vec3 FordSize{13, 0.14F, 9};
Renderer& AddFord(Object& root);

}  // namespace fern::places
