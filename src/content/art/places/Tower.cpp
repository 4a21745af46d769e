#include "content/art/places/Tower.h"

#include "content/art/places/Scenery.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"
#include "engine/physics/Physics.h"
#include "game/shared/Tags.h"

namespace fern::places {
namespace {

using shapes::Append;
using shapes::Shade;

// The tower is built of courses of stone blocks under a timber deck. When it falls, each quarter of
// a tier of courses is one piece.
constexpr int Tiers = 4;
constexpr int Quarters = 4;
constexpr int CoursesInATier = 3;
constexpr int BlocksInAQuarter = 3;
constexpr float WallHeight = TowerHeight - 0.36F;
constexpr float TierHeight = WallHeight / Tiers;
constexpr float CourseHeight = TierHeight / CoursesInATier;
constexpr float DeckRadius = TowerRadius + 0.1F;

const Color Timber = Rgb(0x8C6238);

float WallRadius(float height) {
  return Lerp(TowerRadius, TowerRadius - 0.5F, std::sqrt(height / WallHeight));
}

// The heading of a quarter of the wall.
float Middle(int quarter) { return static_cast<float>(quarter) * 90 + 37; }

Vec3 Around(float heading, float radius, float height) {
  return Euler(0, heading, 0) * Vec3(0, height, radius);
}

void AddCourse(Mesh& mesh, Rng& rng, int course, int quarter) {
  constexpr float BlockAngle = 90.0F / BlocksInAQuarter;
  const float height = (static_cast<float>(course) + 0.5F) * CourseHeight;
  const float radius = WallRadius(height);
  for (int block = 0; block < BlocksInAQuarter; ++block) {
    const float heading =
        static_cast<float>(2 * (quarter * BlocksInAQuarter + block) + course % 2) * BlockAngle / 2;
    const Color stone = Lerp(Lerp(Rgb(0xA09884), Rgb(0xC4B496), rng.Value()), Rgb(0x66803C),
                             rng.Value() * (1 - height / 2.2F));
    const Vec3 size{radius * glm::radians(BlockAngle) * 1.03F, CourseHeight, 0.6F};
    Append(mesh, shapes::Box(size, 0.035F),
           Compose(Around(heading, radius - 0.3F + rng.Range(-0.03F, 0.03F), height),
                   Euler(0, heading, 0)),
           Shade(stone, rng.Range(0.82F, 1)));
  }
}

// Struts under the deck and a hanging banner.
void AddTrimmings(Mesh& mesh, int quarter) {
  const float middle = Middle(quarter);
  for (float heading : {middle - 24, middle + 24}) {
    Append(mesh,
           shapes::Cylinder(Around(heading, WallRadius(WallHeight) - 0.1F, WallHeight - 1.1F),
                            Around(heading, DeckRadius - 0.1F, WallHeight + 0.1F), 0.08F, 5),
           Shade(Timber, 0.75F));
  }
  const Mat4 hung =
      Compose(Around(middle, WallRadius(WallHeight) + 0.22F, WallHeight), Euler(0, middle + 90, 0));
  Append(mesh,
         shapes::Extrude({{-0.36F, 0}, {0.36F, 0}, {0.36F, -1.9F}, {0, -1.55F}, {-0.36F, -1.9F}},
                         0.03F),
         hung, Rgb(0xB02E22, 0));
  Append(mesh, shapes::Extrude({{0, -0.5F}, {0.2F, -0.85F}, {0, -1.2F}, {-0.2F, -0.85F}}, 0.05F),
         hung, Rgb(0xFFC040, 0));
}

// A door at the bottom of the back, and arrow slits higher up.
void AddOpening(Mesh& mesh, int tier, int quarter) {
  const float middle = (static_cast<float>(tier) + 0.5F) * TierHeight;
  const auto onWall = [&](float height) {
    return Compose(Around(Middle(quarter), WallRadius(height), middle),
                   Euler(0, Middle(quarter) + 90, 0));
  };
  if (tier == 0 && quarter == 2) {
    const Mesh door = shapes::Extrude({{-0.5F, -0.7F},
                                       {0.5F, -0.7F},
                                       {0.5F, 0.7F},
                                       {0.3F, 1.05F},
                                       {0, 1.15F},
                                       {-0.3F, 1.05F},
                                       {-0.5F, 0.7F}},
                                      0.4F, 0.03F);
    Append(mesh, door, onWall(middle), Shade(Timber, 0.7F));
    for (float y : {-0.3F, 0.5F})
      Append(mesh, shapes::Box({0.44F, 0.09F, 1.02F}), onWall(middle) * Compose({0, y, 0}),
             Rgb(0x34302E));
  } else if (tier == 1 + quarter % 2 && quarter != 2) {
    Append(mesh, shapes::Box({0.16F, 0.7F, 0.2F}), onWall(middle), Rgb(0x221E1A));
  }
}

Mesh WallPiece(int tier, int quarter) {
  Rng rng(tier * Quarters + quarter + 1);
  Mesh mesh;
  for (int course = 0; course < CoursesInATier; ++course)
    AddCourse(mesh, rng, tier * CoursesInATier + course, quarter);
  AddOpening(mesh, tier, quarter);
  if (tier == Tiers - 1) AddTrimmings(mesh, quarter);
  return mesh;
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
    Append(mesh, shapes::Box({Width - 0.015F, 0.12F, length}, 0.015F),
           Vec3(side * x, TowerHeight - 0.06F, 0), Shade(Timber, rng.Range(0.9F, 1.25F)));
  }
  for (float z : {-1.0F, 0.0F, 1.0F}) {
    Append(mesh,
           shapes::Cylinder({0, WallHeight + 0.12F, z},
                            {side * (DeckRadius + 0.15F - 0.25F * z * z), WallHeight + 0.12F, z},
                            0.13F, 6),
           Shade(Timber, 0.75F));
  }
  return mesh;
}

struct Fragment {
  Asset<Mesh> mesh;
  // Its box, which stays clear of its neighbours'.
  Vec3 centre;
  Vec3 size;
  float heading = 0;
};

std::vector<Fragment> Fragments() {
  std::vector<Fragment> fragments;
  for (int i = 0; i < Tiers * Quarters; ++i) {
    const int tier = i / Quarters;
    const int quarter = i % Quarters;
    const float heading = Middle(quarter);
    const float height = (static_cast<float>(tier) + 0.5F) * TierHeight;
    fragments.push_back(
        {{fmt::format("tower/wall/{}", i), [=] { return WallPiece(tier, quarter); }},
         Around(heading, WallRadius(height) - 0.4F, height),
         {1.5F, TierHeight - 0.04F, 0.65F},
         heading});
  }
  for (float side : {-1.0F, 1.0F}) {
    fragments.push_back({{fmt::format("tower/deck/{}", side), [=] { return HalfDeck(side); }},
                         {side * DeckRadius / 2, TowerHeight - 0.17F, 0},
                         {DeckRadius - 0.1F, 0.32F, DeckRadius * 1.6F}});
  }
  return fragments;
}

Asset<Mesh> WholeTower() {
  return {"tower/whole", [fragments = Fragments()] {
            Mesh mesh;
            for (const Fragment& fragment : fragments) Append(mesh, *fragment.mesh);
            Append(mesh, shapes::Cylinder({}, {0, WallHeight, 0}, WallRadius(WallHeight) - 0.2F),
                   Rgb(0x3A342C));
            return mesh;
          }};
}

Material Masonry() { return {.detail = Detail::Rock, .detailSize = 0.16F, .detailStrength = 0.7F}; }

// The lowest tier stays where it is; the rest is thrown outwards, the higher the harder.
void AddFragment(Object& ruin, const Fragment& fragment, Rng& rng) {
  Object& piece = ruin.AddChild("Piece", fragment.centre);
  piece.AddChild("Model", -fragment.centre)
      .Add<MeshRenderer>(fragment.mesh, Masonry(), Shadow::Moving);
  piece.Add<Collider>(Collider::Box{fragment.size}, Vec3(), Euler(0, fragment.heading, 0));
  if (fragment.centre.y < TierHeight) return;
  auto& body = piece.Add<RigidBody>();
  const Vec3 out = ruin.Rotation() * Normalized(Flat(fragment.centre));
  body.mass = 200;
  body.velocity = out * rng.Range(1.4F, 1.8F + fragment.centre.y * 0.4F);
  body.angularVelocity =
      glm::cross(axis::Up, out) * rng.Range(0.6F, 1.6F) + rng.InsideUnitSphere() * 0.6F;
}

}  // namespace

Template Tower() {
  return {"Tower", [](Object& tower) {
            tower.tag = tags::Tower;
            tower.Add<MeshRenderer>(WholeTower(), Masonry(), Shadow::Moving);
            // One collider, since every contact that begins hurts the tower.
            // Its round top lets a steep shot from the deck pass.
            tower.Add<Collider>(Collider::Capsule{TowerWallRadius, 2 * TowerHeight});
          }};
}

Template BrokenTower() {
  return {"TowerFractured", [](Object& ruin) {
            Rng rng;
            for (const Fragment& fragment : Fragments()) AddFragment(ruin, fragment, rng);
          }};
}

void PrepareTower() { WholeTower(); }

}  // namespace fern::places
