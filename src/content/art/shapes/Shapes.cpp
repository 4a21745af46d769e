/*
 * Builds round solids as a list of rings that Skin joins into triangles: Tube, Ellipsoid and Lathe
 * differ only in how they lay out the rings. Two rings in the same place, with different normals,
 * make a hard edge, and a ring of radius 0 makes a point. Box goes to Extrude instead, and
 * Icosphere splits the triangles of a twenty-sided solid.
 */
#include "content/art/shapes/Shapes.h"

#include <map>

#include "content/art/shapes/MeshEdit.h"

namespace fern::shapes {
namespace {

// The point `side` of `sides` round a unit circle.
Vec2 Round(int side, int sides) {
  // The remainder makes the last point of a ring exactly equal to the first, so the seam has no
  // gap.
  const float angle = 2 * Pi * static_cast<float>(side % sides) / static_cast<float>(sides);
  return {std::cos(angle), std::sin(angle)};
}

// One cut across a tube or a lathe. `facing` is the normal's (outward, along the axis) parts.
struct Ring {
  Knot centre;
  // Turns the y axis to point along the tube; the ring lies in the turned x and z.
  Quat frame;
  Vec2 facing;
  float v = 0;
};

// Adds sides + 1 vertices. The first and last share a position but have u of 0 and 1, so that a
// texture does not run backwards across the last face.
void AddRing(Mesh& mesh, const Ring& ring, int sides) {
  for (int side = 0; side <= sides; ++side) {
    const Vec2 round = Round(side, sides);
    const Vec3 out = ring.frame * Vec3(round.x, 0, round.y);
    AddVertex(mesh, {ring.centre.position + out * ring.centre.radius,
                     out * ring.facing.x + ring.frame * axis::Up * ring.facing.y,
                     ring.centre.color,
                     {static_cast<float>(side) / static_cast<float>(sides), ring.v}});
  }
}

// Leaves out the triangles that a pointed end or a crease would give no area.
Mesh Skin(const std::vector<Ring>& rings, int sides) {
  Mesh mesh;
  for (const Ring& ring : rings) AddRing(mesh, ring, sides);
  // With 8 sides, ring 0 has vertices 0 to 8 and ring 1 begins at 9.
  const uint32_t stride = sides + 1;
  for (uint32_t i = 0; i + 1 < rings.size(); ++i) {
    const Knot& from = rings[i].centre;
    const Knot& to = rings[i + 1].centre;
    // Rings in the same place are a crease: each side keeps its own normals, and nothing is drawn
    // between them.
    if (from.position == to.position && from.radius == to.radius) continue;
    for (uint32_t a = i * stride; a < i * stride + sides; ++a) {
      // This triangle has two corners on the `to` ring and the next has two on the `from` ring, so
      // each is dropped when that ring is a point.
      if (to.radius > 0) mesh.indices.insert(mesh.indices.end(), {a, a + stride, a + stride + 1});
      if (from.radius > 0) mesh.indices.insert(mesh.indices.end(), {a, a + stride + 1, a + 1});
    }
  }
  return mesh;
}

// The frame is carried along the path, so that the skin never twists.
std::vector<Ring> RingsAlong(const std::vector<Knot>& path) {
  std::vector<Ring> rings;
  Quat frame;
  float v = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    // The direction at a knot runs from its neighbour before to its neighbour after; an end knot
    // stands in for the neighbour it lacks. These two must not coincide, as a zero vector cannot
    // be normalised.
    const Knot& before = path[i == 0 ? 0 : i - 1];
    const Knot& after = path[std::min(i + 1, path.size() - 1)];
    const Vec3 along = after.position - before.position;
    // Adds the shortest turn from the old direction to the new one. Normalising again keeps
    // rounding errors from building up along a long path.
    frame = glm::normalize(Quat(frame * axis::Up, glm::normalize(along)) * frame);
    v += Distance(before.position, path[i].position);
    // The normal leans forward where the tube narrows: a cone of radius 3 and length 4 has facing
    // (0.8, 0.6).
    rings.push_back(
        {path[i], frame, glm::normalize(Vec2(Length(along), before.radius - after.radius)), v});
  }
  return rings;
}

// A flat lid's rim and centre, facing along the tube (1) or back (-1).
std::array<Ring, 2> Lid(Ring rim, float way) {
  rim.facing = {0, way};
  Ring centre = rim;
  centre.centre.radius = 0;
  return {rim, centre};
}

// Gives b at t = 0 and c at t = 1; a and d only shape the bend between.
template <class T>
T CatmullRom(T a, T b, T c, T d, float t) {
  return b + 0.5F * t *
                 (c - a + t * (2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a)));
}

// Splits each triangle into four. The map gives an edge's middle to both triangles that share it,
// whichever way round they name its ends, so the sphere stays joined: 12 vertices become 42.
void Subdivide(Mesh& sphere) {
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
  const auto middle = [&](uint32_t a, uint32_t b) {
    const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
    const Vec3 point = Normalized(sphere.vertices[a].position + sphere.vertices[b].position);
    if (isNew) entry->second = AddVertex(sphere, {point, point, colors::White, {}});
    return entry->second;
  };
  std::vector<uint32_t> finer;
  for (size_t i = 0; i < sphere.indices.size(); i += 3) {
    const uint32_t a = sphere.indices[i], b = sphere.indices[i + 1], c = sphere.indices[i + 2];
    const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
  }
  sphere.indices = std::move(finer);
}

}  // namespace

Mesh Box(Vec3 size, float bevel) {
  const float z = size.z / 2;
  const float y = size.y / 2;
  const std::vector<Vec2> side{{-z, -y}, {z, -y}, {z, y}, {-z, y}};
  // The side view's corners are cut by Rounded with a single piece, making 8 points of 4, and the
  // edges round the two x faces by Extrude.
  return Extrude(bevel > 0 ? Rounded(side, bevel, 1) : side, size.x, bevel);
}

Mesh Ellipsoid(Vec3 radii, int sides) {
  // The bands cover half a circle from the bottom pole to the top one. Ten sides give 6 bands.
  const int bands = std::max(3, sides * 2 / 3);
  std::vector<Ring> rings;
  for (int band = 0; band <= bands; ++band) {
    const Vec2 round = Round(band, bands * 2);
    // The sine of a rounded pi is not exactly 0, and Skin only recognises a point by a radius of
    // exactly 0.
    const Vec2 at{band == bands ? 0 : round.y, -round.x};
    rings.push_back({{{0, at.y, 0}, at.x}, {}, at, (1 - at.y) / 2});
  }
  // The rings are those of a unit sphere, where position and normal are equal. Stretching them
  // through Transformed corrects the normals as well.
  return Transformed(Skin(rings, sides), Compose({}, {}, radii));
}

Mesh Icosphere(int subdivisions) {
  // The golden ratio, which puts the corners below at equal distances from their neighbours.
  constexpr float G = 1.618034F;
  Mesh sphere;
  for (Vec3 corner : {Vec3(-1, G, 0),
                      {1, G, 0},
                      {-1, -G, 0},
                      {1, -G, 0},
                      {0, -1, G},
                      {0, 1, G},
                      {0, -1, -G},
                      {0, 1, -G},
                      {G, 0, -1},
                      {G, 0, 1},
                      {-G, 0, -1},
                      {-G, 0, 1}}) {
    AddVertex(sphere, {Normalized(corner), Normalized(corner), colors::White, {}});
  }
  sphere.indices = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                    4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                    6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
  while (subdivisions-- > 0) Subdivide(sphere);
  return sphere;
}

// Needs at least two knots. A closed end gets a flat lid unless it is already a point.
Mesh Tube(const std::vector<Knot>& path, int sides, Ends ends) {
  std::vector<Ring> rings = RingsAlong(path);
  if (ends == Ends::Closed) {
    const auto start = Lid(rings.front(), -1);
    const auto end = Lid(rings.back(), 1);
    // Reversed, so that the rings run lid centre, lid rim, tube. The rim lies on the tube's first
    // ring, which makes a crease there.
    if (path.front().radius > 0) rings.insert(rings.begin(), start.rbegin(), start.rend());
    if (path.back().radius > 0) rings.insert(rings.end(), end.begin(), end.end());
  }
  return Skin(rings, sides);
}

Mesh Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
  return Tube({{from, radius}, {to, radius}}, sides);
}

Mesh Cone(Vec3 base, Vec3 tip, float radius, int sides) {
  return Tube({{base, radius}, {tip, 0}}, sides);
}

std::vector<Knot> Smoothed(const std::vector<Knot>& path, int steps) {
  std::vector<Knot> curve;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Knot& from = path[i];
    const Knot& to = path[i + 1];
    // An end of the path has no knot beyond it, so one is made by carrying the end piece straight
    // on.
    const Vec3 before = i > 0 ? path[i - 1].position : 2.0F * from.position - to.position;
    const Vec3 after =
        i + 2 < path.size() ? path[i + 2].position : 2.0F * to.position - from.position;
    // Stops short of t = 1, where the next piece begins; the last knot is added after the loop.
    // Three knots and 4 steps give 9 knots.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      curve.push_back({CatmullRom(before, from.position, to.position, after, t),
                       Lerp(from.radius, to.radius, t), Lerp(from.color, to.color, t)});
    }
  }
  curve.push_back(path.back());
  return curve;
}

// Needs at least two points. Where neighbouring pieces turn by more than about 37 degrees, whose
// cosine is 0.8, the point gets two rings with a normal each; elsewhere one ring has the average.
Mesh Lathe(const std::vector<Vec2>& outline, int sides) {
  constexpr float CosineOfCrease = 0.8F;
  const auto facing = [&](size_t piece) {
    // The piece's direction turned a quarter clockwise: going straight up, (0, 1), gives (1, 0),
    // away from the axis.
    const Vec2 along = outline[piece + 1] - outline[piece];
    return Vec2(Normalized({along.y, -along.x, 0}));
  };
  std::vector<Ring> rings;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = facing(i == 0 ? 0 : i - 1);
    const Vec2 after = facing(std::min(i, outline.size() - 2));
    const Knot centre{{0, outline[i].y, 0}, outline[i].x};
    const bool crease = glm::dot(before, after) < CosineOfCrease;
    if (crease) rings.push_back({centre, {}, before, outline[i].y});
    rings.push_back({centre, {}, crease ? after : glm::normalize(before + after), outline[i].y});
  }
  return Skin(rings, sides);
}

}  // namespace fern::shapes
