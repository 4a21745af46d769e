#pragma once

#include "content/art/places/Scenery.h"

// Lava, embers and smoke.
namespace fern::places {

// Adds a glowing ribbon along strips laid end to end, on the ground that `groundAt` gives. It
// fades where `heatAt` falls from 1 towards 0, where it has crusted over.
void AddLavaFlow(Mesh& mesh, const std::vector<Clearing>& course,
                 const std::function<Vec3(Vec2)>& groundAt,
                 const std::function<float(Vec2)>& heatAt);
Material LavaMaterial();

// Adds a flow down a slope along strips laid end to end, bright in the middle and crusted at its
// edges, its breadth laid on the ground that `groundAt` gives.
void AddLavaStream(Mesh& mesh, const std::vector<Clearing>& course,
                   const std::function<Vec3(Vec2)>& groundAt);
Material StreamMaterial();

// Adds the banks of crust that a flow along strips laid end to end has built up on either side,
// low and broken, on the ground that `groundAt` gives.
void AddBanks(Mesh& mesh, const std::vector<Clearing>& course,
              const std::function<Vec3(Vec2)>& groundAt);

// Adds a patch of glowing cracks laid on the ground that `groundAt` gives.
void AddCracks(Mesh& mesh, Vec2 centre, float heading, float size,
               const std::function<Vec3(Vec2)>& groundAt);
Material CracksMaterial();

// The column of smoke over a crater, `size` times as tall and broad as over the biggest cone,
// drawn to be seen from either way along the heading `facing`.
Piece Plume(Vec3 crater, float size, float facing);

// Sparks that drift up from a disc of ground.
void AddEmbers(Object& root, Vec3 centre, float radius);

}  // namespace fern::places
