/*
 * Models arrows, darts, quivers and hand weapons by appending simple coloured solids into one mesh
 * each. Shaft and Point work downwards from the origin along negative y, and the arrows, the dart
 * and the quiver's contents are built from them; Dart then turns the result to lie along z. The
 * hand weapons are built along z around a grip at the origin. Parts overlap where they join, so
 * that no gap shows between separately made solids.
 */
#include "content/art/humanoids/Weaponry.h"

#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"

namespace fern::art::weaponry {
namespace {

using namespace shapes;

const Color Ash = Rgb(0xD8B478);
const Color Oak = Rgb(0x6E4626);
const Color Hide = Rgb(0x3E281A);

Mat4 Turned(float yaw) { return Compose({}, Euler(0, yaw, 0)); }

// A shaft down from the origin, with three vanes.
Mesh Shaft(float length, float radius, Color wood, Color feathers) {
  Mesh mesh;
  Append(mesh, Cylinder({}, {0, -length, 0}, radius, 5), wood);
  // The outline starts on the axis, so the vane's root is buried in the shaft. Its size is fixed:
  // it ends 0.21 below the origin however short the shaft is.
  const Mesh vane =
      Extrude({{0, -0.04F}, {0.05F, -0.02F}, {0.045F, -0.13F}, {0, -0.21F}}, radius * 0.6F);
  for (const float yaw : {0, 120, 240}) Append(mesh, vane, Turned(yaw), feathers);
  return mesh;
}

// A four-sided point from `base` down to `tip`.
Mesh Point(float base, float tip, float radius) {
  // Widest a quarter of the way from base to tip: from -0.8 to -0.95 that is at -0.8375.
  Mesh point = Lathe({{0, tip}, {radius, Lerp(base, tip, 0.25F)}, {0, base}}, 4);
  FlatShade(point);
  return point;
}

// Tongues or shards that trail back from an arrow's head.
void AddBarbs(Mesh& mesh, Color root, Color tip, int sides) {
  for (int i = 0; i < 5; ++i) {
    // Even ones are long, ending at y = -0.59, odd ones short, at -0.68. All start at -0.86,
    // within the arrow's head, and five steps of 72 degrees close the circle.
    const float length = i % 2 ? 0.16F : 0.25F;
    Append(mesh,
           Tube({{{0.01F, -0.86F, 0}, 0.015F, root},
                 {{0.045F, -0.78F, 0}, 0.034F, Lerp(root, tip, 0.4F)},
                 {{0.075F, length - 0.84F, 0}, 0, tip}},
                sides),
           Turned(i * 72.0F));
  }
}

// A flat blade from an outline of (along z, towards the edge).
void AddBlade(Mesh& mesh, const std::vector<Vec2>& outline, float thickness) {
  Append(mesh, Extrude(outline, thickness, thickness * 0.45F), Compose({}, Euler(0, 0, -90)),
         Steel);
}

}  // namespace

// The special ones are a little stouter, to cover a plain one in the same place.
Mesh Arrow(ArrowLook look) {
  if (look == ArrowLook::Plain) {
    Mesh mesh = Shaft(0.84F, 0.016F, Ash, Rgb(0xF6F0E4));
    Append(mesh, Point(-0.8F, -0.95F, 0.044F), Steel);
    return mesh;
  }
  // A look that is neither plain nor fire takes the pale blue colours and the three-sided barbs.
  const bool fire = look == ArrowLook::Fire;
  const Color core = Rgb(fire ? 0xFFE060 : 0xF0FCFF);
  const Color edge = Rgb(fire ? 0xFF4A10 : 0x48B4FF);
  // Widened across but not along: the shaft's radius becomes 0.0204 against the plain 0.016, so
  // the plain one is hidden inside.
  Mesh mesh = Transformed(Shaft(0.84F, 0.017F, edge, edge), Compose({}, {}, {1.2F, 1, 1.2F}));
  Append(mesh, Point(-0.78F, -0.97F, 0.06F), core);
  AddBarbs(mesh, core, edge, fire ? 6 : 3);
  return mesh;
}

Mesh Dart() {
  Mesh dart = Shaft(DartLength * 0.6F, 0.014F, Oak, Rgb(0xD83020));
  Append(dart, Point(-DartLength * 0.55F, -DartLength / 1.5F, 0.04F), Ivory);
  // The tip is made at -DartLength / 1.5, so the scale of 1.5 brings it to -DartLength; the turn
  // lays that along positive z and the shift back by DartLength puts it at the origin. Changing
  // one of these numbers means changing the others.
  return Transformed(dart, Compose({0, 0, -DartLength}, Euler(-90, 0, 0), Vec3(1.5F)));
}

Mesh Quiver(Color leather, Color accent) {
  Mesh mesh;
  // The profile turns back to the axis just under the rim, which closes the mouth with a shallow
  // dish, so no inner wall is needed.
  Append(mesh, Lathe({{0, -0.68F}, {0.06F, -0.66F}, {0.09F, 0}, {0, -0.02F}}, 8), leather);
  for (const float y : {0.005F, -0.5F}) {
    // The band's radius shrinks with depth as the bag does: at y = -0.5 it is 0.0745 round a bag
    // of about 0.067.
    Append(mesh, Cylinder({0, y - 0.05F, 0}, {0, y, 0}, 0.097F + y * 0.045F, 8), accent);
  }
  for (int i = 0; i < 4; ++i) {
    // Tilted and set off-centre first, then turned about the quiver's axis, so each shaft leans
    // outwards in its own direction.
    Append(mesh, Shaft(0.36F, 0.011F, Ash, i % 2 ? Ivory : accent),
           Turned(i * 90.0F + 20) * Compose({0.075F, 0.3F + 0.02F * i, 0}, Euler(0, 0, -7)));
  }
  return mesh;
}

Mesh Knife() {
  Mesh mesh;
  Append(mesh, Cylinder({0, 0, -0.1F}, {0, 0, 0.08F}, 0.022F, 6), Hide);
  Append(mesh, Box({0.16F, 0.04F, 0.03F}, 0.01F), Vec3(0, 0, 0.08F), Ivory);
  AddBlade(mesh, {{0.08F, -0.03F}, {0.36F, -0.03F}, {0.58F, -0.1F}, {0.42F, 0.07F}, {0.08F, 0.04F}},
           0.022F);
  return mesh;
}

Mesh Axe() {
  Mesh mesh;
  Append(mesh, Cylinder({0, 0, -0.22F}, {0, 0, 0.85F}, 0.032F, 6), Oak);
  // A spike on the back, away from the edge.
  Append(mesh, Cone({0, 0, 0.7F}, {-0.22F, 0, 0.7F}, 0.05F, 4), Steel);
  AddBlade(mesh,
           {{0.62F, -0.05F},
            {0.78F, -0.05F},
            {0.79F, 0.12F},
            {0.95F, 0.27F},
            {0.79F, 0.36F},
            {0.58F, 0.36F},
            {0.42F, 0.25F},
            {0.61F, 0.12F}},
           0.05F);
  return mesh;
}

Mesh Club() {
  Mesh mesh = Tube(Smoothed({{{0, 0, -0.28F}, 0.07F, Hide},
                             {{0, 0, 0.2F}, 0.06F, Oak},
                             {{0.02F, 0, 0.8F}, 0.14F, Oak},
                             {{0, 0, 1.25F}, 0.2F, Shade(Oak, 1.3F)},
                             {{0, 0, 1.42F}, 0.1F, Shade(Oak, 1.3F)}},
                            2));
  for (int i = 0; i < 10; ++i) {
    // Steps of 137 degrees wind the spikes round without lining them up: 0, 137, 274, then 51.
    // They start 0.1 from the axis, inside the wood, and stand out to 0.33.
    const Vec3 out = Euler(0, 0, i * 137.0F) * axis::Up;
    const Vec3 core(0, 0, 0.85F + 0.048F * i);
    Append(mesh, Cone(core + out * 0.1F, core + out * 0.33F, 0.06F, 5), Ivory);
  }
  return mesh;
}

}  // namespace fern::art::weaponry
