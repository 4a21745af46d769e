#include "content/art/places/TowerModel.h"

#include "content/art/places/Tower.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/art/shapes/Shapes.h"

namespace fern::places {
namespace {

using shapes::Append;
using shapes::Shade;

// The tower is built of courses of stone blocks under a timber deck. When it falls, it breaks
// along the mortar: a ragged stump stays, and the rest comes apart a block or two at a time.
constexpr int Tiers = 4;
constexpr int Quarters = 4;
constexpr int CoursesInATier = 3;
constexpr int BlocksInAQuarter = 3;
constexpr int Courses = Tiers * CoursesInATier;
constexpr int Columns = Quarters * BlocksInAQuarter;
constexpr float BlockAngle = 90.0F / BlocksInAQuarter;
constexpr float WallHeight = TowerHeight - 0.36F;
constexpr float TierHeight = WallHeight / Tiers;
constexpr float CourseHeight = TierHeight / CoursesInATier;
constexpr float DeckRadius = TowerRadius + 0.1F;
// How many courses of each column the stump keeps, so that its top is broken, not cut.
constexpr std::array<int, Columns> StumpCourses{5, 4, 3, 3, 4, 6, 5, 3, 4, 5, 3, 4};

const Color Timber = Rgb(0x866240);
const Color Iron = Rgb(0x34302E);
// Without alpha they show none of the stone's grain.
const Color Rope = Rgb(0xC8B484, 0);
const Color Cloth = Rgb(0xB02E22, 0);
const Color Gold = Rgb(0xFFC040, 0);

float WallRadius(float height) {
  return Lerp(TowerRadius, TowerRadius - 0.5F, std::sqrt(height / WallHeight));
}

// The heading of a quarter of the wall.
float Middle(int quarter) { return static_cast<float>(quarter) * 90 + 37; }

Vec3 Around(float heading, float radius, float height) {
  return Euler(0, heading, 0) * Vec3(0, height, radius);
}

float CourseMiddle(int course) { return (static_cast<float>(course) + 0.5F) * CourseHeight; }

// Odd courses sit half a block round, so that the joints do not line up.
float BlockHeading(int course, int column) {
  return static_cast<float>(2 * column + course % 2) * BlockAngle / 2;
}

// A stone with its corners knocked off, as it comes out of a fall, and as often as not blackened
// in blotches by the fires that brought it down.
Mesh Chipped(Vec3 size, Rng& rng, int cuts) {
  Mesh stone = shapes::Box(size, 0.03F);
  for (int cut = 0; cut < cuts; ++cut) {
    const Vec3 across{rng.Chance(0.5F) ? 1 : -1, rng.Range(-1, 1), rng.Chance(0.5F) ? 1 : -1};
    const Vec3 normal = Normalized(across * size);
    const float depth = glm::dot(normal, size * 0.5F) * rng.Range(0.45F, 0.8F);
    shapes::Displace(stone, [&](const Vertex& vertex) {
      const float beyond = glm::dot(vertex.position, normal) - depth;
      return beyond > 0 ? vertex.position - normal * beyond : vertex.position;
    });
  }
  if (rng.Chance(0.5F)) {
    const Vec3 blotches = rng.InsideUnitSphere() * 40.0F;
    shapes::Paint(stone, [&](const Vertex& vertex) {
      const float soot = std::clamp(shapes::Noise(vertex.position * 2.5F + blotches), 0.0F, 0.6F);
      return Color(Vec3(1 - 1.2F * soot), vertex.color.a);
    });
  }
  shapes::FlatShade(stone);
  return stone;
}

void AddBlock(Mesh& mesh, int course, int column, bool broken) {
  Rng rng(course * Columns + column + 1);
  const float height = CourseMiddle(course);
  const float heading = BlockHeading(course, column);
  const float radius = WallRadius(height);
  const Color stone = Lerp(Lerp(Rgb(0xA09884), Rgb(0xC4B496), rng.Value()), Rgb(0x66803C),
                           rng.Value() * (1 - height / 2.2F));
  const Vec3 size{radius * glm::radians(BlockAngle) * 1.03F, CourseHeight, 0.6F};
  const float set = rng.Range(-0.03F, 0.03F);
  const float shade = rng.Range(0.82F, 1);
  const Mesh block = broken ? Chipped(size, rng, rng.Int(1, 3)) : shapes::Box(size, 0.035F);
  Append(mesh, block, Compose(Around(heading, radius - 0.3F + set, height), Euler(0, heading, 0)),
         Shade(stone, shade));
}

// Which column of a course a heading falls in.
int ColumnAt(int course, float heading) {
  const float turned = std::fmod(heading - BlockHeading(course, 0) + BlockAngle / 2 + 720, 360);
  return static_cast<int>(turned / BlockAngle) % Columns;
}

// The blocks of a piece, as course and column.
using Blocks = std::vector<std::pair<int, int>>;

bool Holds(const Blocks& blocks, int course, float heading) {
  return std::ranges::find(blocks, std::pair{course, ColumnAt(course, heading)}) != blocks.end();
}

// Arrow slits as (heading, tier): round the tower and up it, so that some face every way. Those
// high up look out between the banners, the low ones well below them.
constexpr std::array<std::pair<float, int>, 7> Slits{
    {{37, 1}, {127, 1}, {307, 1}, {82, 3}, {172, 2}, {262, 3}, {352, 2}}};

// A banner of `width` hanging `length` from a pole across its top, gathered in folds that deepen
// towards its swallowtail, with a gold lozenge sewn on each face. Local x is into the wall, z
// across it.
Mesh Banner(float width, float length) {
  constexpr int Across = 12;
  constexpr int Down = 14;
  constexpr int Stitches = 8;
  constexpr float Folds = 2.5F;
  constexpr float Thickness = 0.02F;
  // The middle of the cloth, `u` across it and `t` of the way down.
  const auto draped = [&](float u, float t) {
    const float fold = 0.075F * std::sin(u * Folds * 2 * Pi) * (0.3F + 0.7F * t);
    return Vec3(fold - 0.03F * t * t, -t * (length - 0.35F * (1 - std::abs(2 * u - 1))),
                (u - 0.5F) * width);
  };
  // Towards +x, whatever the fold.
  const auto normal = [&](float u, float t) {
    constexpr float Step = 0.01F;
    return Normalized(glm::cross(draped(u + Step, t) - draped(u - Step, t),
                                 draped(u, t + Step) - draped(u, t - Step)));
  };
  // The lozenge, where it lies on the flat cloth: its corners across and down.
  constexpr Vec2 Centre{0, 0.85F};
  constexpr Vec2 Reach{0.2F, 0.33F};
  Mesh cloth;
  for (float side : {-1.0F, 1.0F}) {
    // Either face is a grid whose front looks along -`side` in x.
    const auto sheet = [&](int rows, int columns, const auto& vertexAt) {
      const auto first = static_cast<uint32_t>(cloth.vertices.size());
      for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
          const float a = static_cast<float>(side > 0 ? column : columns - column) / columns;
          shapes::AddVertex(cloth, vertexAt(a, static_cast<float>(row) / rows));
        }
      }
      shapes::JoinGrid(cloth, first, rows + 1, columns + 1);
    };
    sheet(Down, Across, [&](float u, float t) {
      return Vertex{.position = draped(u, t) - axis::Right * (side * Thickness / 2),
                    .color = Shade(Cloth, 0.9F + 0.1F * side)};
    });
    // Stitched along its own edges, so that its outline stays sharp, and standing just proud of
    // the cloth so that no fold pokes through it.
    sheet(Stitches, Stitches, [&](float a, float b) {
      const Vec2 flat = Centre + Vec2(a - b, a + b - 1) * Reach;
      const float u = flat.x / width + 0.5F;
      const float t = flat.y / (length - 0.35F * (1 - std::abs(2 * u - 1)));
      return Vertex{.position = draped(u, t) + normal(u, t) * (-side * (Thickness / 2 + 0.015F)),
                    .color = Gold};
    });
  }
  shapes::SmoothShade(cloth);
  Append(cloth,
         shapes::Cylinder({0, 0.03F, -width / 2 - 0.08F}, {0, 0.03F, width / 2 + 0.08F}, 0.03F, 5),
         Shade(Timber, 0.7F));
  return cloth;
}

void AddDoorway(Mesh& mesh, const Mat4& onWall) {
  const Mesh door = shapes::Extrude({{-0.5F, -0.7F},
                                     {0.5F, -0.7F},
                                     {0.5F, 0.7F},
                                     {0.3F, 1.05F},
                                     {0, 1.15F},
                                     {-0.3F, 1.05F},
                                     {-0.5F, 0.7F}},
                                    0.4F, 0.03F);
  Append(mesh, door, onWall, Shade(Timber, 0.7F));
  for (float y : {-0.3F, 0.5F})
    Append(mesh, shapes::Box({0.44F, 0.09F, 1.02F}), onWall * Compose({0, y, 0}), Iron);
  // Dressed stone round it: jambs, an arch of wedges and a step.
  const Color dressed = Rgb(0xCFC3A6);
  for (float z : {-0.62F, 0.62F})
    Append(mesh, shapes::Box({0.5F, 1.45F, 0.24F}, 0.03F), onWall * Compose({0, -0.02F, z}),
           Shade(dressed, 0.92F));
  for (int wedge = 0; wedge < 5; ++wedge) {
    const float angle = -90 + 45 * static_cast<float>(wedge);
    const Vec3 at{0, 0.68F + 0.62F * std::cos(glm::radians(angle)),
                  0.62F * std::sin(glm::radians(angle))};
    Append(mesh, shapes::Box({0.52F, 0.26F, 0.42F}, 0.03F),
           onWall * Compose(at, Euler(angle, 0, 0)), Shade(dressed, wedge == 2 ? 1 : 0.88F));
  }
  Append(mesh, shapes::Box({0.7F, 0.14F, 1.5F}, 0.03F), onWall * Compose({-0.15F, -0.72F, 0}),
         Shade(dressed, 0.8F));
}

// Struts under the deck, banners below it, a door at the bottom of the back and arrow slits up
// the wall: each goes with the block it hangs on.
void AddDressing(Mesh& mesh, const Blocks& blocks) {
  constexpr int Top = Courses - 1;
  for (int quarter = 0; quarter < Quarters; ++quarter) {
    const float middle = Middle(quarter);
    for (float heading : {middle - 24, middle + 24}) {
      if (!Holds(blocks, Top, heading)) continue;
      Append(mesh,
             shapes::Cylinder(Around(heading, WallRadius(WallHeight) - 0.1F, WallHeight - 1.1F),
                              Around(heading, DeckRadius - 0.1F, WallHeight + 0.1F), 0.08F, 5),
             Shade(Timber, 0.75F));
    }
    if (Holds(blocks, Top, middle)) {
      Append(mesh, Banner(0.72F, 1.9F),
             Compose(Around(middle, WallRadius(WallHeight) + 0.22F, WallHeight),
                     Euler(0, middle + 90, 0)));
    }
  }
  const auto onWall = [](float heading, float height) {
    return Compose(Around(heading, WallRadius(height), height), Euler(0, heading + 90, 0));
  };
  if (Holds(blocks, 1, Middle(2))) AddDoorway(mesh, onWall(Middle(2), TierHeight / 2));
  for (auto [heading, tier] : Slits) {
    const float height = (static_cast<float>(tier) + 0.5F) * TierHeight;
    if (!Holds(blocks, tier * CoursesInATier + 1, heading)) continue;
    const Mat4 slit = onWall(heading, height);
    Append(mesh, shapes::Box({0.16F, 0.7F, 0.2F}), slit, Rgb(0x221E1A));
    for (float y : {-0.41F, 0.41F})
      Append(mesh, shapes::Box({0.26F, 0.12F, 0.42F}, 0.02F), slit * Compose({0, y, 0}),
             Rgb(0xC8BC9E));
  }
}

// Loose stones come out of the fall chipped; the stump's stay as they were laid.
Mesh Masonry(const Blocks& blocks, bool broken) {
  Mesh mesh;
  for (auto [course, column] : blocks) AddBlock(mesh, course, column, broken);
  AddDressing(mesh, blocks);
  return mesh;
}

// A battlement round the back of the deck: merlons on a low parapet, with crenels between.
void AddBattlement(Mesh& mesh) {
  constexpr float Step = 30;
  constexpr float Parapet = 0.3F;
  const float radius = DeckRadius - 0.17F;
  const float span = 2 * radius * std::sin(glm::radians(Step / 2));
  Rng rng(5);
  for (float heading = 195; heading < 360; heading += Step) {
    const Color stone = Lerp(Rgb(0xA09884), Rgb(0xC4B496), rng.Value());
    Append(mesh, shapes::Box({0.5F, 0.82F, 0.3F}, 0.035F),
           Compose(Around(heading, radius, TowerHeight + 0.41F), Euler(0, heading, 0)),
           Shade(stone, rng.Range(0.85F, 1)));
    if (heading + Step > 360) break;
    const float between = heading + Step / 2;
    Append(mesh, shapes::Box({span - 0.48F, Parapet, 0.28F}, 0.03F),
           Compose(Around(between, radius * std::cos(glm::radians(Step / 2)) + 0.01F,
                          TowerHeight + Parapet / 2),
                   Euler(0, between, 0)),
           Shade(stone, rng.Range(0.8F, 0.95F)));
  }
}

// Boards hung round the rim of the deck, hiding its beams, on one side (-1 or 1) of the middle.
void AddHoarding(Mesh& mesh, float side) {
  constexpr float Step = 10;
  Rng rng(side > 0 ? 3 : 4);
  for (float heading = Step / 2; heading < 360; heading += Step) {
    const Vec3 at = Around(heading, DeckRadius - 0.03F, TowerHeight - 0.36F);
    if (at.x * side <= 0) continue;
    const float drop = rng.Range(0, 0.08F);
    const Color wood = Lerp(Timber, Rgb(0xA48458), rng.Value());
    Append(mesh, shapes::Box({0.36F, 0.5F + drop, 0.05F}, 0.012F),
           Compose(at - axis::Up * (drop / 2), Euler(rng.Range(-3, 3), heading, 0)),
           Color(Vec3(wood) * 0.8F, 0.4F));
  }
}

void AddPennant(Mesh& mesh, Vec3 foot) {
  const Vec3 top = foot + axis::Up * 2.9F;
  Append(mesh, shapes::Cylinder(foot, top, 0.035F, 5), Shade(Timber, 0.7F));
  Append(mesh, shapes::Cone(top, top + axis::Up * 0.22F, 0.06F), Gold);
  Append(mesh,
         shapes::Extrude({{0, -0.05F},
                          {0.6F, -0.2F},
                          {1.3F, -0.28F},
                          {0.85F, -0.42F},
                          {1.2F, -0.66F},
                          {0.55F, -0.6F},
                          {0, -0.65F}},
                         0.02F),
         Compose(top, Euler(0, -25, 0)), Cloth);
}

void AddArrowBarrel(Mesh& mesh, Vec3 foot) {
  Append(
      mesh,
      shapes::Lathe(
          {{0.24F, 0}, {0.3F, 0.3F}, {0.25F, 0.6F}, {0.21F, 0.6F}, {0.21F, 0.45F}, {0, 0.45F}}, 10),
      foot, Shade(Timber, 0.85F));
  for (float y : {0.12F, 0.44F})
    Append(mesh, shapes::Lathe({{0.282F, y}, {0.285F, y + 0.045F}}, 10), foot, Iron);
  for (float arrow = 0; arrow < 7; ++arrow) {
    const Vec3 nock = foot + Around(arrow * 137.5F, 0.08F + arrow * 0.03F, 1.05F);
    const Vec3 head = foot + axis::Up * 0.2F;
    Append(mesh, shapes::Cylinder(head, nock, 0.01F, 3), Rope);
    Append(mesh, shapes::Cone(nock, Lerp(nock, head, 0.22F), 0.035F, 3), Cloth);
  }
}

// The planks on one side (-1 or 1) of the middle, and the beams under them.
Mesh HalfDeck(float side) {
  constexpr int Planks = 6;
  constexpr float Width = DeckRadius / Planks;
  Rng rng(side > 0 ? 1 : 2);
  Mesh mesh;
  for (int plank = 0; plank < Planks; ++plank) {
    const float x = (static_cast<float>(plank) + 0.5F) * Width;
    const float length = 2 * std::sqrt(DeckRadius * DeckRadius - x * x) + rng.Range(0.1F, 0.3F);
    Mesh board = shapes::Box({Width - 0.025F, 0.12F, length}, 0.025F);
    const Color wood = Lerp(Timber, Rgb(0xB49468), rng.Value());
    shapes::Paint(board, [&](const Vertex& vertex) {
      return Color(Vec3(wood) * (vertex.normal.y > 0.9F ? 1 : 0.55F), 0.4F);
    });
    Append(mesh, board, Vec3(side * x, TowerHeight - 0.06F, 0));
  }
  for (float z : {-1.0F, 0.0F, 1.0F}) {
    Append(mesh,
           shapes::Cylinder({0, WallHeight + 0.12F, z},
                            {side * (DeckRadius + 0.15F - 0.25F * z * z), WallHeight + 0.12F, z},
                            0.13F, 6),
           Shade(Timber, 0.75F));
  }
  AddHoarding(mesh, side);
  if (side > 0) return mesh;
  AddBattlement(mesh);
  AddPennant(mesh, Around(358, DeckRadius - 0.3F, TowerHeight));
  AddArrowBarrel(mesh, Around(325, DeckRadius - 0.65F, TowerHeight));
  return mesh;
}

// Where a bit of the fall lands: inside the stump, or out on the ground, most of it the way the
// tower fell.
Vec3 Landing(Rng& rng, bool inside, float far) {
  const float heading =
      inside || rng.Chance(0.3F) ? rng.Range(0, 360) : TowerFallHeading + rng.Range(-60, 60);
  return Around(heading, inside ? rng.Range(0, 1.1F) : rng.Range(1.8F, far), 0);
}

// A plank snapped off the deck, with a splintered end.
void AddPlank(Mesh& mesh, Rng& rng) {
  const float length = rng.Range(0.7F, 1.7F);
  const float width = rng.Range(0.16F, 0.26F);
  const Mesh plank = shapes::Extrude({{0, -width / 2},
                                      {length, -width / 2},
                                      {length - 0.16F, -width / 6},
                                      {length + 0.06F, width / 8},
                                      {length - 0.22F, width / 2},
                                      {0, width / 2}},
                                     0.06F, 0.01F);
  const Color wood = Lerp(Timber, Rgb(0xB49468), rng.Value());
  const Vec3 at = Landing(rng, false, 7) + axis::Up * 0.06F;
  // Some lie on the ground, some lean on the stones.
  Append(mesh, plank,
         Compose(at, Euler(rng.Range(-4, 4), rng.Range(0, 360), 90 + rng.Range(-20, 6))),
         Color(Vec3(wood), 0.4F));
}

// A beam from under the deck, its broken end split into splinters.
void AddBeam(Mesh& mesh, Rng& rng) {
  const Vec3 from = Landing(rng, false, 4) + axis::Up * 0.1F;
  const Vec3 along = Around(rng.Range(0, 360), rng.Range(1.2F, 2.2F), rng.Range(0, 0.25F));
  const Color wood = Shade(Timber, 0.75F);
  Append(mesh, shapes::Cylinder(from, from + along, 0.12F, 6), wood);
  const Vec3 end = from + along;
  for (int splinter = 0; splinter < 4; ++splinter) {
    const Vec3 off = rng.InsideUnitSphere() * 0.07F;
    Append(mesh, shapes::Cone(end + off, end + off + along * rng.Range(0.08F, 0.18F), 0.045F, 3),
           Shade(wood, 1.2F));
  }
}

// A blackened patch of ground, a unit or so across, ragged at its rim and sootiest in the middle.
Mesh Scorch(Rng& rng) {
  constexpr int Sides = 16;
  Mesh patch;
  const float phase = rng.Range(0, 100);
  shapes::AddVertex(patch, {.position = {0, 0.05F, 0}, .color = Rgb(0x3A322B, 0.6F)});
  for (int side = 0; side < Sides; ++side) {
    const float angle = static_cast<float>(side) * 2 * Pi / Sides;
    const float rim =
        1 + 0.45F * shapes::Noise(Vec2(std::cos(angle), std::sin(angle)) * 1.6F + phase);
    for (float ring : {0.55F, 1.0F}) {
      const float reach = rim * ring;
      shapes::AddVertex(patch, {.position = {reach * std::cos(angle), ring < 1 ? 0.035F : 0.01F,
                                             reach * std::sin(angle)},
                                .color = ring < 1 ? Rgb(0x4A3E33, 0.6F) : Rgb(0x7E6A52, 0.6F)});
    }
  }
  for (uint32_t side = 0; side < Sides; ++side) {
    const uint32_t inner = 1 + 2 * side;
    const uint32_t next = 1 + 2 * ((side + 1) % Sides);
    patch.indices.insert(patch.indices.end(), {0, next, inner});
    shapes::JoinQuad(patch, inner, next, next + 1, inner + 1);
  }
  shapes::SmoothShade(patch);
  return patch;
}

// What is left on the ground once the dust settles: broken stones large and small, grit, planks
// and beams from the deck, the ground blackened where the burning deck came down, and pale dust
// spread the way it fell.
Mesh Rubble() {
  Rng rng(11);
  Mesh mesh;
  // All round the foot, where the dust that rolls out along the fall does not cover them.
  for (int scorch = 0; scorch < 9; ++scorch) {
    const Vec3 at = Around(rng.Range(0, 360), rng.Range(2.2F, 5.5F), 0);
    const float spread = rng.Range(0.7F, 1.6F);
    Append(mesh, Scorch(rng),
           Compose(at, Euler(0, rng.Range(0, 360), 0), {spread, 1, spread * 0.8F}));
  }
  for (int chip = 0; chip < 84; ++chip) {
    const bool inside = chip < 12;
    // Mostly small, now and then a block that came down nearly whole.
    const float size = Lerp(0.1F, inside ? 0.55F : 0.75F, std::pow(rng.Value(), 2.2F));
    const Vec3 block{size * rng.Range(0.9F, 1.8F), size * rng.Range(0.45F, 0.85F), size};
    const Color stone = Lerp(Rgb(0x948C78), Rgb(0xC0B092), rng.Value());
    const float shade = rng.Range(0.75F, 1);
    const Vec3 at = Landing(rng, inside, 8.5F) + axis::Up * (block.y * 0.3F);
    const Quat tumble = Euler(rng.Range(-25, 25), rng.Range(0, 360), rng.Range(-25, 25));
    Append(mesh, Chipped(block, rng, rng.Int(1, 4)), Compose(at, tumble), Shade(stone, shade));
  }
  for (int grit = 0; grit < 110; ++grit) {
    const Vec3 at = Landing(rng, false, 10);
    const Vec3 size = Vec3(rng.Range(0.04F, 0.11F)) * Vec3(1.4F, 0.6F, 1);
    Append(mesh, shapes::Box(size), Compose(at, Euler(0, rng.Range(0, 360), 0)),
           Shade(Rgb(0xA89C84), rng.Range(0.7F, 1)));
  }
  for (int plank = 0; plank < 14; ++plank) AddPlank(mesh, rng);
  for (int beam = 0; beam < 3; ++beam) AddBeam(mesh, rng);
  // Low, ragged sheets of dust, the largest round the stump and out along the fall.
  for (int patch = 0; patch < 5; ++patch) {
    Mesh dust = shapes::Lathe({{1, 0}, {0.6F, 0.06F}, {0, 0.09F}}, 14);
    shapes::Displace(dust, [&](const Vertex& vertex) {
      const float rim = 1 + 0.25F * std::sin(std::atan2(vertex.position.z, vertex.position.x) * 5 +
                                             static_cast<float>(patch));
      return Vec3(vertex.position.x * rim, vertex.position.y, vertex.position.z * rim);
    });
    shapes::SmoothShade(dust);
    const float reach = patch == 0 ? 0 : static_cast<float>(patch) * 1.3F;
    const Vec3 at = Around(TowerFallHeading + rng.Range(-25, 25), reach, 0);
    const float spread = patch == 0 ? 3.2F : rng.Range(1.4F, 2.4F);
    Append(mesh, dust, Compose(at, Euler(0, rng.Range(0, 360), 0), {spread, 1, spread * 0.7F}),
           Rgb(0xA89A80, 0.5F));
  }
  return mesh;
}

// The stump keeps a quarter's lowest courses, up to a broken edge; above it the courses come apart
// in runs of one to three blocks.
std::vector<Blocks> StumpAndStones() {
  std::vector<Blocks> pieces(Quarters);
  for (int column = 0; column < Columns; ++column) {
    for (int course = 0; course < StumpCourses[column]; ++course)
      pieces[column / BlocksInAQuarter].emplace_back(course, column);
  }
  Rng rng(7);
  for (int course = 0; course < Courses; ++course) {
    Blocks run;
    for (int column = 0; column <= Columns; ++column) {
      const bool loose = column < Columns && course >= StumpCourses[column];
      if (loose) run.emplace_back(course, column);
      const int length = rng.Chance(0.2F) ? 3 : rng.Int(1, 3);
      if (!run.empty() && (!loose || std::ssize(run) >= length))
        pieces.push_back(std::exchange(run, {}));
    }
  }
  return pieces;
}

Fragment Stones(const std::string& name, const Blocks& blocks, bool falls) {
  Vec3 centre;
  float heading = 0;
  float low = TowerHeight;
  float high = 0;
  for (auto [course, column] : blocks) {
    const float height = CourseMiddle(course);
    heading += BlockHeading(course, column) / static_cast<float>(blocks.size());
    centre += Around(BlockHeading(course, column), WallRadius(height) - 0.3F, height) /
              static_cast<float>(blocks.size());
    low = std::min(low, height - CourseHeight / 2);
    high = std::max(high, height + CourseHeight / 2);
  }
  // A quarter of the stump stands up to about its lower edge.
  if (!falls) high = std::min(high, 4 * CourseHeight);
  const float across = falls ? static_cast<float>(blocks.size()) * WallRadius(centre.y) *
                                   glm::radians(BlockAngle) * 0.9F
                             : 1.5F;
  centre.y = (low + high) / 2;
  return {{name, [=] { return Masonry(blocks, falls); }},
          centre,
          {std::min(across, 1.5F), high - low - 0.06F, 0.5F},
          heading,
          falls};
}

}  // namespace

std::vector<Fragment> TowerFragments() {
  std::vector<Fragment> fragments;
  for (int i = 0; const Blocks& blocks : StumpAndStones()) {
    fragments.push_back(Stones(fmt::format("tower/stones/{}", i), blocks, i >= Quarters));
    ++i;
  }
  for (float side : {-1.0F, 1.0F}) {
    fragments.push_back({{fmt::format("tower/deck/{}", side), [=] { return HalfDeck(side); }},
                         {side * DeckRadius / 2, TowerHeight - 0.17F, 0},
                         {DeckRadius - 0.1F, 0.32F, DeckRadius * 1.6F}});
  }
  // Under the stump's floor, out of everyone's way.
  fragments.push_back({{"tower/rubble", Rubble}, {0, 0.05F, 0}, Vec3(0.1F), 0, false});
  return fragments;
}

Asset<Mesh> WholeTower() {
  return {"tower/whole", [] {
            Blocks blocks;
            for (int course = 0; course < Courses; ++course) {
              for (int column = 0; column < Columns; ++column) blocks.emplace_back(course, column);
            }
            Mesh mesh = Masonry(blocks, false);
            for (float side : {-1.0F, 1.0F}) Append(mesh, HalfDeck(side));
            Append(mesh, shapes::Cylinder({}, {0, WallHeight, 0}, WallRadius(WallHeight) - 0.2F),
                   Rgb(0x3A342C));
            return mesh;
          }};
}

}  // namespace fern::places
