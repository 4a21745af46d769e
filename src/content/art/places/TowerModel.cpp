#include "content/art/places/TowerModel.h"

#include "content/art/places/Tower.h"
#include "content/art/shapes/MeshEdit.h"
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

void AddBlock(Mesh& mesh, int course, int column) {
  Rng rng(course * Columns + column + 1);
  const float height = CourseMiddle(course);
  const float heading = BlockHeading(course, column);
  const float radius = WallRadius(height);
  const Color stone = Lerp(Lerp(Rgb(0xA09884), Rgb(0xC4B496), rng.Value()), Rgb(0x66803C),
                           rng.Value() * (1 - height / 2.2F));
  const Vec3 size{radius * glm::radians(BlockAngle) * 1.03F, CourseHeight, 0.6F};
  Append(mesh, shapes::Box(size, 0.035F),
         Compose(Around(heading, radius - 0.3F + rng.Range(-0.03F, 0.03F), height),
                 Euler(0, heading, 0)),
         Shade(stone, rng.Range(0.82F, 1)));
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

// Struts under the deck and hanging banners, a door at the bottom of the back and arrow slits
// higher up: each goes with the block it hangs on.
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
      const Mat4 hung = Compose(Around(middle, WallRadius(WallHeight) + 0.22F, WallHeight),
                                Euler(0, middle + 90, 0));
      Append(mesh,
             shapes::Extrude(
                 {{-0.36F, 0}, {0.36F, 0}, {0.36F, -1.9F}, {0, -1.55F}, {-0.36F, -1.9F}}, 0.03F),
             hung, Cloth);
      Append(mesh,
             shapes::Extrude({{0, -0.5F}, {0.2F, -0.85F}, {0, -1.2F}, {-0.2F, -0.85F}}, 0.05F),
             hung, Gold);
    }
    const int tier = quarter == 2 ? 0 : 1 + quarter % 2;
    const float height = (static_cast<float>(tier) + 0.5F) * TierHeight;
    if (!Holds(blocks, tier * CoursesInATier + 1, middle)) continue;
    const Mat4 onWall =
        Compose(Around(middle, WallRadius(height), height), Euler(0, middle + 90, 0));
    if (quarter == 2) {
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
    } else {
      Append(mesh, shapes::Box({0.16F, 0.7F, 0.2F}), onWall, Rgb(0x221E1A));
    }
  }
}

Mesh Masonry(const Blocks& blocks) {
  Mesh mesh;
  for (auto [course, column] : blocks) AddBlock(mesh, course, column);
  AddDressing(mesh, blocks);
  return mesh;
}

// A rail round the back of the deck.
void AddRail(Mesh& mesh) {
  constexpr float Step = 30;
  const auto post = [](float heading, float height) {
    return Around(heading, DeckRadius - 0.12F, TowerHeight + height);
  };
  for (float heading = 195; heading < 360; heading += Step) {
    Append(mesh,
           shapes::Tube({{post(heading, -0.3F), 0.075F},
                         {post(heading, 0.5F), 0.07F},
                         {post(heading, 0.64F), 0}},
                        6),
           Shade(Timber, 0.8F));
    Append(mesh, shapes::Cylinder(post(heading, 0.33F), post(heading, 0.43F), 0.088F, 6), Rope);
    if (heading + Step < 360)
      Append(mesh, shapes::Cylinder(post(heading, 0.38F), post(heading + Step, 0.38F), 0.045F, 5),
             Timber);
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
  if (side > 0) return mesh;
  AddRail(mesh);
  AddPennant(mesh, Around(352, DeckRadius - 0.3F, TowerHeight));
  AddArrowBarrel(mesh, Around(325, DeckRadius - 0.65F, TowerHeight));
  return mesh;
}

// Chips knocked off in the fall, most of them where it fell.
Mesh Rubble() {
  Rng rng(11);
  Mesh mesh;
  for (int chip = 0; chip < 56; ++chip) {
    const bool inside = chip < 10;
    const float heading =
        inside || chip % 3 == 0 ? rng.Range(0, 360) : TowerFallHeading + rng.Range(-60, 60);
    const float distance = inside ? rng.Range(0, 1.1F) : rng.Range(1.8F, 6.5F);
    const float size = rng.Range(0.12F, inside ? 0.5F : 0.34F);
    const Vec3 block{size * rng.Range(0.8F, 1.6F), size * rng.Range(0.5F, 0.9F), size};
    const Color stone = Lerp(Rgb(0x948C78), Rgb(0xC0B092), rng.Value());
    Append(mesh, shapes::Box(block, 0.03F),
           Compose(Around(heading, distance, block.y * (inside ? 0.9F : 0.2F)),
                   Euler(rng.Range(-25, 25), rng.Range(0, 360), rng.Range(-25, 25))),
           Shade(stone, rng.Range(0.75F, 1)));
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
  return {{name, [=] { return Masonry(blocks); }},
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
            Mesh mesh = Masonry(blocks);
            for (float side : {-1.0F, 1.0F}) Append(mesh, HalfDeck(side));
            Append(mesh, shapes::Cylinder({}, {0, WallHeight, 0}, WallRadius(WallHeight) - 0.2F),
                   Rgb(0x3A342C));
            return mesh;
          }};
}

}  // namespace fern::places
