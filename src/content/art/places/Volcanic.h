#pragma once

#include "content/art/places/Scenery.h"

// Lava, embers and smoke.
namespace fern::places {

// Adds a glowing ribbon along strips laid end to end, on the ground that `groundAt` gives.
void AddLavaFlow(Mesh& mesh, const std::vector<Clearing>& course,
                 const std::function<Vec3(Vec2)>& groundAt);
Material LavaMaterial();

// Adds a patch of glowing cracks on level ground.
void AddCracks(Mesh& mesh, Vec3 centre, float heading, float size);
Material CracksMaterial();

// The column of smoke over a crater.
Piece Plume(Vec3 crater);

// Sparks that drift up from a disc of ground.
void AddEmbers(Object& root, Vec3 centre, float radius);

}  // namespace fern::places
