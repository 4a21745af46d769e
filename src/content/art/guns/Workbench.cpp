/*
 * Turns simple solids, given in millimetres, into the meshes of a gun, one mesh for each finish.
 * The shape methods build a part about the centre line, and all of them end in Add, which moves it
 * by the origin, colours it, gives it a place on the coat and ties it to a bone. The origin and
 * bone are read at that moment, so they must be set before the call.
 */
#include "content/art/guns/Workbench.h"

#include "content/art/shapes/MeshEdit.h"

namespace fern::art::guns {
namespace {

// Flat faces are held a little dark, so that worn edges can be lighter.
constexpr float Unworn = 0.8F;

// Shades an extrusion's chamfer as if it were round.
void WearEdges(Mesh& slab, float width, float bevel) {
  // A narrow chamfer keeps its full brightness and looks like a worn edge. On one broader than 3,
  // the vertices near the side face are darkened like it, and the normals lean towards the nearer
  // surface. The test needs a slab still centred on x 0, so Slab shifts it only afterwards.
  for (Vertex& vertex : slab.vertices) {
    const float across = std::abs(vertex.normal.x);
    const bool onChamfer = across > 0.1F && across < 0.9F;
    const bool atFace = std::abs(vertex.position.x) > (width - bevel) / 2;
    const bool broad = bevel > 3;
    if (!onChamfer || (broad && atFace)) vertex.color = shapes::Shade(vertex.color, Unworn);
    if (!onChamfer || !broad) continue;
    vertex.normal = Normalized(vertex.normal * (atFace ? Vec3(1, 0.1F, 0.1F) : Vec3(0.2F, 1, 1)));
  }
}

// The side view, unfolded over the top and round the ends.
Vec2 PlaceOnCoat(Vec3 point, Coat coat) {
  // Both sides share one picture, shifted by x: the point (20, 10, 100) lands at (110, -10), and
  // its mirror image at (90, -10). The clamp keeps coats apart, with the first ending at 0.49 and
  // the second starting at 0.51.
  const Vec2 unfolded{point.z + point.x * 0.5F, point.y - std::abs(point.x)};
  const Vec2 share = glm::clamp((unfolded - CoatCorner) / CoatSize, 0.02F, 0.98F);
  return {share.x, (share.y + static_cast<float>(coat)) / 2};
}

}  // namespace

void Workbench::Add(Stuff stuff, Mesh part, Vec3 at) {
  for (Vertex& vertex : part.vertices) {
    const Vec3 point = vertex.position + at + origin;
    // What hangs under the gun lies in its shade.
    const float light = Lerp(0.78F, 1, InverseLerp(-110, 10, point.y));
    // Multiplying keeps the shading already in the vertices, such as that from WearEdges.
    vertex.color = shapes::Shade(vertex.color * Rgb(stuff.color), light);
    vertex.uv = PlaceOnCoat(point, stuff.coat);
    // Scaled last, since the light and the coat above are worked out in millimetres.
    vertex.position = point * Millimetre;
  }
  part.skin.assign(part.vertices.size(), {.bones = {static_cast<int>(bone), 0, 0, 0}});
  shapes::Append(meshes.at(static_cast<size_t>(stuff.finish)), part);
}

void Workbench::Slab(Stuff stuff, const Outline& side, float width, float bevel, float corner,
                     float x) {
  Mesh slab = shapes::Extrude(corner > 0 ? shapes::Rounded(side, corner, 2) : side, width, bevel);
  WearEdges(slab, width, bevel);
  Add(stuff, std::move(slab), {x, 0, 0});
}

void Workbench::Block(Stuff stuff, Span z, Span y, float width, float bevel, float x) {
  Slab(stuff, {{z.from, y.from}, {z.to, y.from}, {z.to, y.to}, {z.from, y.to}}, width, bevel, 0, x);
}

void Workbench::Pair(Stuff stuff, Span z, Span y, float width, float x) {
  for (const float side : {-x, x}) Block(stuff, z, y, width, 0, side);
}

void Workbench::Row(Stuff stuff, Span z, Span y, float width, float length, float pitch) {
  // A piece that would pass z.to is left out, not shortened. The pitch must be above zero, or the
  // loop would never end.
  for (float at = z.from; at + length <= z.to; at += pitch) {
    Block(stuff, {at, at + length}, y, width);
  }
}

void Workbench::Turned(Stuff stuff, const Outline& profile, Vec2 axis, int sides) {
  Outline upright;
  // The profile gives z and then radius, while the lathe turns about its upright axis; so the pair
  // is swapped here and the result laid along z below.
  for (const Vec2& point : profile) upright.emplace_back(point.y, point.x);
  Mesh part;
  shapes::Append(part, shapes::Lathe(upright, sides), Compose({}, Euler(90, 0, 0)),
                 shapes::Shade(colors::White, 0.88F));
  Add(stuff, std::move(part), {axis, 0});
}

void Workbench::Rod(Stuff stuff, Span z, float radius, Vec2 axis, int sides) {
  Turned(stuff, {{z.from, 0}, {z.from, radius}, {z.to, radius}, {z.to, 0}}, axis, sides);
}

void Workbench::Ring(Stuff stuff, Span z, float radius, float wall, float y, int sides) {
  const float bore = radius - wall;
  // Repeating the first point closes the profile, so the bore has a surface too.
  Turned(stuff, {{z.from, bore}, {z.from, radius}, {z.to, radius}, {z.to, bore}, {z.from, bore}},
         {0, y}, sides);
}

// The point is given as z and y, like the outlines, and the pin runs across the gun, centred on x
// 0.
void Workbench::Pin(Stuff stuff, Vec2 at, float radius, float width, int sides) {
  Add(stuff, shapes::Cylinder({-width / 2, 0, 0}, {width / 2, 0, 0}, radius, sides),
      {0, at.y, at.x});
}

void Workbench::Wire(Stuff stuff, const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<shapes::Knot> knots;
  for (const Vec3& point : path) knots.push_back({point, radius});
  Add(stuff, shapes::Tube(knots, sides));
}

void Workbench::Rail(Span z, float y) {
  // The base starts 1 below y, to sink into the body, and the teeth start inside the base.
  Block(Rubber, z, {y - 1, y + 5}, 16);
  Row(Steel, z, {y + 3, y + RailHeight}, 21, 7, 13);
}

}  // namespace fern::art::guns
