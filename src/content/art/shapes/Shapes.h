#pragma once

#include <vector>

#include "engine/render/Mesh.h"

// Simple solids, white and facing outwards, to be placed and coloured with Append (MeshEdit.h).
namespace fern::shapes {

// Centred on the origin, with every edge cut back by `bevel`.
Mesh Box(Vec3 size, float bevel = 0);

// Centred on the origin and smooth.
Mesh Ellipsoid(Vec3 radii, int sides = 10);

// Twenty triangles, times four for each subdivision, on a unit sphere: even enough to be deformed
// into rocks and treetops.
Mesh Icosphere(int subdivisions);

struct Knot {
  Vec3 position;
  float radius = 0;
  Color color{1};
};

enum class Ends { Closed, Open };

// A smooth skin around a path. u goes round it, v is the distance along it.
Mesh Tube(const std::vector<Knot>& path, int sides = 8, Ends ends = Ends::Closed);
Mesh Cylinder(Vec3 from, Vec3 to, float radius, int sides = 10);
Mesh Cone(Vec3 base, Vec3 tip, float radius, int sides = 6);

// A curve through the knots, with `steps` pieces in place of each one.
std::vector<Knot> Smoothed(const std::vector<Knot>& path, int steps);

// An outline of (radius, y) turned about the y axis. Listed from the bottom up it faces outwards;
// it is smooth except where it turns sharply.
Mesh Lathe(const std::vector<Vec2>& outline, int sides = 12);

// A side view of (z, y) points, in either order and not crossing itself, made `width` thick along
// x about x = 0, with its rim cut back by `bevel`.
Mesh Extrude(std::vector<Vec2> outline, float width, float bevel = 0);

// The outline with each corner replaced by an arc of `steps` pieces that begins `radius` from it.
std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float radius, int steps = 3);

}  // namespace fern::shapes
