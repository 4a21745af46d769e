/*
 * Turns the figures that describe a landscape into objects in a scene. SolidLand samples and
 * furnishes the land; Footing derives from it the ground, the solid bodies, the fences and the
 * navigation mesh. Prepare and Build go through the same steps with the same keys, so what one
 * declares the other attaches. Several makers refer to the place itself, which must outlive them.
 */
#include "content/art/places/Place.h"

#include <utility>

#include "content/art/places/Scenery.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/shared/Layers.h"

namespace fern::places {
namespace {

constexpr float WallHeight = 40;
constexpr float PillarHeight = 7;

// Rows run along x. The odd count puts a sample on the origin when the spacing divides the extent:
// an extent of 90 and a spacing of 2 would give 91 a side.
HeightField SampleGround(const Place& place) {
  const int samples = 2 * static_cast<int>(place.extent / GroundSpacing) + 1;
  HeightField field{Vec2(-place.extent), GroundSpacing, samples, samples, {}};
  for (int i = 0; i < samples * samples; ++i) {
    field.heights.push_back(
        place.Height(field.corner + Vec2(i % samples, i / samples) * GroundSpacing));
  }
  return field;
}

// The sides of an upright body, reaching below the ground so that no slope leaves a gap.
void AddWalls(Surface& surface, Vec3 foot, Vec2 radii, float height, uint32_t sides) {
  constexpr float Depth = 1;
  const auto first = static_cast<uint32_t>(surface.vertices.size());
  for (uint32_t side = 0; side < sides; ++side) {
    const Vec2 out = Bearing(360.0F * static_cast<float>(side) / static_cast<float>(sides), 1);
    surface.vertices.push_back(foot + Vec3(out.x * radii.x, -Depth, out.y * radii.x));
    surface.vertices.push_back(foot + Vec3(out.x * radii.y, height, out.y * radii.y));
    // Each side adds a foot vertex, then a top one, so indices advance by 2; the remainder joins
    // the last side to the first.
    const uint32_t a = first + 2 * side;
    const uint32_t b = first + 2 * ((side + 1) % sides);
    surface.indices.insert(surface.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
}

void AddBody(Surface& surface, Vec3 foot, Vec2 radii, float height) {
  constexpr uint32_t Sides = 7;
  // Found before AddWalls grows the list: its first top vertex, from which a fan closes the body.
  // On an empty surface the triangles start 1, 3, 5 and 1, 5, 7.
  const auto top = static_cast<uint32_t>(surface.vertices.size()) + 1;
  AddWalls(surface, foot, radii, height, Sides);
  for (uint32_t side = 1; side + 1 < Sides; ++side) {
    surface.indices.insert(surface.indices.end(), {top, top + 2 * side, top + 2 * side + 2});
  }
}

// Colliders and navigation both ask this, so they agree on which props count. A foot radius of 0
// never blocks.
bool IsInTheWay(const Place& place, const Prop& prop) {
  const float radius = prop.species->footRadius * prop.scale;
  return radius > 0 && glm::length(OnMap(prop.position)) < place.boundary + radius + 2;
}

Surface Bodies(const Place& place, const Land& land) {
  Surface surface;
  for (const Prop& prop : land.props) {
    if (!IsInTheWay(place, prop)) continue;
    const Species& kind = *prop.species;
    AddBody(surface, prop.position, Vec2(kind.footRadius, kind.topRadius) * prop.scale,
            kind.height * prop.scale);
  }
  for (const NavObstacle& pillar : land.pillars)
    AddBody(surface, pillar.position, Vec2(pillar.radius), PillarHeight);
  return surface;
}

Surface Fences(const Place& place, const Land& land) {
  Surface surface = place.Wall();
  for (const NavObstacle& pit : land.pits)
    AddWalls(surface, pit.position, Vec2(pit.radius), WallHeight, 12);
  return surface;
}

// The ground's triangles that lie within a radius of the origin.
Surface GroundWithin(const Land& land, float radius) {
  Surface ground = land.ground.Triangles();
  // Taking the old list leaves an empty one to refill. The vertices stay, so the indices still
  // hold. A triangle is judged by its first corner alone.
  const std::vector<uint32_t> all = std::exchange(ground.indices, {});
  for (auto corner = all.begin(); corner != all.end(); corner += 3) {
    if (glm::length(OnMap(ground.vertices[*corner])) < radius)
      ground.indices.insert(ground.indices.end(), corner, corner + 3);
  }
  return ground;
}

NavMesh Paths(const Place& place, const Land& land) {
  NavSource source{.ground = GroundWithin(land, place.boundary + GroundSpacing),
                   .obstacles = land.pits,
                   .cellSize = 0.7F};
  source.obstacles.insert(source.obstacles.end(), land.pillars.begin(), land.pillars.end());
  for (const Prop& prop : land.props) {
    if (IsInTheWay(place, prop))
      source.obstacles.push_back({prop.position, prop.species->footRadius * prop.scale});
  }
  return NavMesh::Bake(source);
}

// What the rules need of a place.
struct Footing {
  // The makers copy the land handle, because a Footing is a temporary that is gone once Prepare or
  // Build moves on.
  explicit Footing(const Place& place)
      : land(place.SolidLand()),
        ground(place.name + "/ground", [land = land] { return land->ground; }),
        bodies(place.name + "/bodies", [&place, land = land] { return Bodies(place, *land); }),
        fences(place.name + "/fences", [&place, land = land] { return Fences(place, *land); }),
        paths(place.name + "/paths", [&place, land = land] { return Paths(place, *land); }) {}

  void AddTo(Object& root) const {
    root.AddChild("Ground").Add<Collider>(ground);
    root.AddChild("Obstacles").Add<Collider>(bodies);
    Object& wall = root.AddChild("Boundary");
    wall.layer = layers::Boundary;
    wall.Add<Collider>(fences);
    root.Add<NavSurface>(paths);
  }

  // Stays first: members are initialised in the order declared, and the makers below copy it.
  Asset<Land> land;
  Asset<HeightField> ground;
  Asset<Surface> bodies;
  Asset<Surface> fences;
  Asset<NavMesh> paths;
};

}  // namespace

// Finds the nearest point on the line between the ends and takes its distance from the radius
// there. With ends (0, -12) and (0, 2) and radii 4 and 9, the point (3, -5) has t = 0.5, radius
// 6.5 and depth 3.5. The 1e-3 prevents a division by zero when both ends coincide.
float Clearing::Depth(Vec2 point) const {
  const Vec2 along = to - from;
  const float t = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-3F));
  return Lerp(fromRadius, toRadius, t) - glm::distance(point, from + along * t);
}

Vec2 Lookout::Ahead(float distance, float toTheRight) const {
  return position + Bearing(yaw, distance) + Bearing(yaw + 90, toTheRight);
}

Asset<Land> Place::SolidLand() const {
  return {name + "/land", [this] {
            Land land;
            land.ground = SampleGround(*this);
            Furnish(land);
            return land;
          }};
}

void Place::Prepare() const {
  // The value is thrown away; making it is what declares the assets.
  if (boundary > 0) Footing{*this};
  Scenery(*this);
  PrepareFeatures();
}

Object& Place::Build() const {
  Object& root = NewObject("Landscape");
  root.Add<Environment>(atmosphere);
  if (boundary > 0) Footing(*this).AddTo(root);
  Object& scenery = root.AddChild("Scenery");
  for (const Piece& piece : Scenery(*this)) piece.AddTo(scenery);
  AddFeatures(root);
  return root;
}

Surface Place::Wall(float inset) const {
  Surface surface;
  AddWalls(surface, {0, -5, 0}, Vec2(boundary - inset), WallHeight, 48);
  // Turns each triangle over, so that the ring faces the other way from the walls of bodies and
  // pits.
  std::ranges::reverse(surface.indices);
  return surface;
}

Vec3 Place::OnGround(Vec2 point) const { return SolidLand()->OnGround(point); }

float Place::Openness(Vec2 point) const {
  float deepest = -extent;
  for (const Clearing& clearing : clearings) deepest = std::max(deepest, clearing.Depth(point));
  return deepest;
}

// Each next spot is the candidate farthest from those already taken.
std::vector<Vec3> Place::OpenSpots(int count, float clearance) const {
  struct Candidate {
    Vec2 point;
    float room;
  };
  std::vector<Candidate> candidates;
  const int reach = static_cast<int>(boundary);
  for (int z = -reach; z <= reach; z += 3) {
    for (int x = -reach; x <= reach; x += 3) {
      if (IsOpen(Vec2(x, z), clearance)) candidates.push_back({Vec2(x, z), 2 * extent});
    }
  }
  std::vector<Vec3> spots;
  // Asking for more spots than there are candidates repeats some; with no candidates the list is
  // empty.
  while (std::ssize(spots) < count && !candidates.empty()) {
    const Vec2 taken = std::ranges::max(candidates, {}, &Candidate::room).point;
    spots.push_back(OnGround(taken));
    // This also brings the taken candidate's own room to 0, so it is passed over while another has
    // room left.
    for (Candidate& other : candidates)
      other.room = std::min(other.room, glm::distance(other.point, taken));
  }
  return spots;
}

}  // namespace fern::places
