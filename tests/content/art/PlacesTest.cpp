#include <map>
#include <numeric>
#include <ranges>
#include <set>

#include "content/art/places/Ground.h"
#include "content/art/places/Places.h"
#include "content/art/places/Tower.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/shared/Layers.h"
#include "support/Stage.h"
#include "support/VertexReuse.h"

namespace fern::places {
namespace {

bool InSight(Vec3 from, Vec3 to) { return !physics::Linecast(from, to, layers::Shootable); }

testing::AssertionResult Reachable(Vec3 from, Vec3 to) {
  const std::vector<Vec3> path = navigation::FindPath(from, to);
  return path.empty() ? testing::AssertionFailure() << "no path" : Near(path.back(), to, 0.5F);
}

TEST(Places, EveryGladeOfTheJungleIsSeenFromItsLookoutAndJoinedToTheRest) {
  Stage stage;
  const Place& jungle = Jungle();
  Build([&] { jungle.Build(); });
  const std::vector<Vec3> spots = jungle.OpenSpots(30);
  ASSERT_EQ(spots.size(), 30);
  for (const Lookout& lookout : jungle.lookouts) {
    const Vec3 start = jungle.OnGround(lookout.position);
    for (float heading = 0; heading < 360; heading += 20) {
      const Vec3 rim =
          jungle.OnGround(lookout.Ahead(GladeDistance) + Bearing(heading, GladeRadius - 2));
      EXPECT_TRUE(InSight(start + axis::Up * 1.6F, rim + axis::Up))
          << lookout.yaw << " " << heading;
    }
    for (Vec3 spot : spots) EXPECT_TRUE(Reachable(spot, start));
  }
  for (Vec3 spot : spots) {
    const auto hit = physics::Raycast(spot + axis::Up * 3.0F, -axis::Up, 9, layers::Solid);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Near(hit->point, spot, 0.02F));
  }
}

// Raptors and the archer's attackers run in straight lines, whatever is in the way.
TEST(Places, FieldsAndPathsAreLevelAndEmpty) {
  const auto expectClear = [](const Place& place, Vec2 from, Vec2 to) {
    for (float t = 0; t <= 1; t += 0.05F)
      ASSERT_NEAR(place.OnGround(Lerp(from, to, t)).y, 0, 0.01F);
    const Vec3 knee = axis::Up * 0.3F;
    EXPECT_FALSE(physics::Linecast(place.OnGround(from) + knee, place.OnGround(to) + knee));
    EXPECT_TRUE(Reachable(place.OnGround(from), place.OnGround(to)));
  };
  {
    Stage stage;
    Build([] { SurvivalGrounds().Build(); });
    ASSERT_EQ(SurvivalGrounds().lookouts.size(), 10);
    for (const Lookout& lookout : SurvivalGrounds().lookouts) {
      for (float heading = 0; heading < 360; heading += 10) {
        expectClear(SurvivalGrounds(), lookout.position,
                    lookout.Ahead(FieldDistance) + Bearing(heading, FieldRadius - 2));
      }
    }
  }
  Stage stage;
  Build([] { TowerValley().Build(); });
  for (const Lookout& path : TowerValley().lookouts) {
    for (float side : {-PathHalfWidth, 0.0F, PathHalfWidth})
      expectClear(TowerValley(), path.Ahead(PathLength, side), path.Ahead(0, side));
  }
}

// The software renderer shades a vertex again whenever a triangle comes back to it from afar.
TEST(Places, TheGroundAndEveryModelInItShadeEachVertexAboutOnce) {
  for (const Place* place : {&Jungle(), &SurvivalGrounds(), &TowerValley()}) {
    for (const Piece& piece : GroundPieces(*place))
      EXPECT_TRUE(ShadesEachVertexAboutOnce(*piece.mesh)) << place->name;
    Land land = *place->SolidLand();
    place->Plant(land);
    std::set<const Species*> planted;
    for (const Prop& prop : land.props) planted.insert(prop.species);
    for (const Species* species : planted) {
      for (const Range range : {Range::Near, Range::Middle, Range::Far}) {
        const Model model = species->make(Rng(1), range);
        EXPECT_TRUE(ShadesEachVertexAboutOnce(model.solid)) << place->name;
        EXPECT_TRUE(ShadesEachVertexAboutOnce(model.leaves)) << place->name;
      }
    }
  }
}

// The ash fields' cover and landmarks are only seen, so they have no body, and the landmarks and
// what lies on the ground for a metre or more keep wholly off the fields, where the creatures run.
// Nothing with a body that walkers or shots can reach is left undrawn.
TEST(Places, TheAshFieldsCoverKeepsOutOfTheRunnersWay) {
  const Place& place = SurvivalGrounds();
  const Land& solid = *place.SolidLand();
  Land land = solid;
  place.Plant(land);
  std::map<const Species*, float> reaches;
  const auto reach = [&](const Species& species) {
    auto [at, added] = reaches.try_emplace(&species, 0.0F);
    for (int variant = 0; added && variant < species.variants; ++variant) {
      const Model model = species.make(Rng(1 + variant), Range::Near);
      for (const Mesh* mesh : {&model.solid, &model.leaves}) {
        for (const Vertex& vertex : mesh->vertices)
          at->second = std::max(at->second, Length(Flat(vertex.position)));
      }
    }
    return at->second;
  };
  const auto among = [](const std::vector<Prop>& props, const Prop& prop) {
    return std::ranges::any_of(props, [&](const Prop& other) {
      return other.species == prop.species && other.position == prop.position;
    });
  };
  // Whatever has a body within reach is still drawn.
  for (const Prop& prop : solid.props) {
    const float radius = prop.species->footRadius * prop.scale;
    if (Length(Flat(prop.position)) < place.boundary + radius + 2) {
      EXPECT_TRUE(among(land.props, prop));
    }
  }
  int lying = 0;
  for (const Prop& prop : land.props) {
    if (prop.species->footRadius > 0) {
      EXPECT_TRUE(among(solid.props, prop));
      continue;
    }
    const bool landmark = !prop.species->undergrowth;
    if (!landmark && prop.species != &species::FallenLog && prop.species != &species::Bones)
      continue;
    lying += !landmark;
    const Vec2 at = OnMap(prop.position);
    EXPECT_LT(place.Openness(at) + reach(*prop.species) * prop.scale, 0) << at.x << " " << at.y;
  }
  EXPECT_GT(lying, 20);
}

// A dead tree through a skeleton's ribs, or a fallen drum of basalt through a trunk: nothing that
// stands in the ash fields, as it is drawn, enters the body of anything solid beside it, and no
// tree stands so near a landmark that its limbs reach in among the bones.
TEST(Places, NothingInTheAshFieldsStandsInAnotherThing) {
  const Place& place = SurvivalGrounds();
  Land land = *place.SolidLand();
  place.Plant(land);
  std::map<std::pair<const Species*, int>, Model> models;
  int landmarks = 0;
  for (size_t i = 0; i < land.props.size(); ++i) {
    const Prop& prop = land.props[i];
    const Species& kind = *prop.species;
    if (kind.undergrowth) continue;
    const bool landmark = kind.footRadius == 0;
    landmarks += landmark;
    const float limbs = landmark ? 2.5F : 0;
    // As the scenery picks each one's variant.
    const int variant = static_cast<int>(i) % kind.variants;
    auto [model, added] = models.try_emplace({&kind, variant});
    if (added) model->second = kind.make(Rng(1 + variant), Range::Near);
    const Quat turn = Euler(0, prop.yaw, 0);
    for (const Prop& other : land.props) {
      const Species& body = *other.species;
      const float foot = body.footRadius * other.scale;
      if (&other == &prop || foot == 0 ||
          glm::distance(OnMap(prop.position), OnMap(other.position)) > 40)
        continue;
      const Mesh& mesh = model->second.solid;
      // Each corner, and points along each edge, so that a thin bone meets a trunk between its
      // corners too.
      for (size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        const Vec3 from = mesh.vertices[mesh.indices[corner]].position;
        const Vec3 to =
            mesh.vertices[mesh.indices[corner - corner % 3 + (corner + 1) % 3]].position;
        for (float along = 0; along < 1; along += 0.25F) {
          const Vec3 at = prop.position + turn * (Lerp(from, to, along) * prop.scale);
          const float up = (at.y - other.position.y) / (body.height * other.scale);
          if (up < 0 || up > 1) continue;
          const float radius = Lerp(foot, body.topRadius * other.scale, up) + limbs;
          EXPECT_GT(glm::distance(OnMap(at), OnMap(other.position)), radius)
              << kind.height << " at " << prop.position.x << " " << prop.position.z << " enters "
              << body.height << " at " << other.position.x << " " << other.position.z;
        }
      }
    }
  }
  EXPECT_GE(landmarks, 2);
}

TEST(Places, NobodyWalksOffTheMap) {
  for (const Place* place : {&Jungle(), &SurvivalGrounds()}) {
    Stage stage;
    Build([&] { place->Build(); });
    for (float heading = 0; heading < 360; heading += 25) {
      const Vec2 step = Bearing(heading, 0.15F);
      Vec3 walker = place->OnGround(Bearing(heading, place->boundary - 8)) + axis::Up * 1.2F;
      for (int i = 0; i < 200; ++i) {
        walker = physics::MoveAndSlide({0.4F, 2}, walker, {step.x, -0.1F, step.y}, layers::Walkable)
                     .center;
      }
      EXPECT_LT(Length(Flat(walker)), place->boundary) << place->name << " " << heading;
      EXPECT_GT(walker.y, place->OnGround(OnMap(walker)).y) << place->name << " " << heading;
    }
  }
}

// Lava on the far slopes lies on them as they are drawn, not on the finer heights beneath, and
// where a slope was folded over by simplifying, on top.
TEST(Places, TheDistantLandscapeIsMeasuredAsItIsDrawn) {
  const Place& place = SurvivalGrounds();
  int checked = 0;
  int onTheCorner = 0;
  for (const Piece& piece : GroundPieces(place)) {
    if (piece.material.detail != Detail::Rock) continue;
    const std::vector<Vertex>& vertices = piece.mesh->vertices;
    // Where the sectors overlap, either may be read.
    const float ahead = Heading(
        std::accumulate(vertices.begin(), vertices.end(), Vec3(0),
                        [](Vec3 sum, const Vertex& vertex) { return sum + vertex.position; }));
    const auto turn = [&](const Vertex& vertex) {
      return std::remainder(Heading(vertex.position) - ahead, 360.0F);
    };
    const auto [least, most] = std::ranges::minmax(vertices | std::views::transform(turn));
    for (const uint32_t corner : piece.mesh->indices) {
      const Vertex& vertex = vertices[corner];
      if (turn(vertex) < least + 2 || turn(vertex) > most - 2 ||
          Length(Flat(vertex.position)) < place.extent)
        continue;
      const float height = DistantHeight(place, OnMap(vertex.position));
      EXPECT_GT(height, vertex.position.y - 0.01F) << vertex.position.x << " " << vertex.position.z;
      onTheCorner += height < vertex.position.y + 0.01F;
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_GT(onTheCorner, checked * 0.95F);
}

TEST(Places, TheBrokenTowerFallsToTheGroundRoundItsStump) {
  Stage stage;
  Build([] { TowerValley().Build(); });
  const Object& ruin = Spawn(BrokenTower());
  stage.Pass(5);
  // What it throws up is thrown from where it breaks; the pieces themselves come down.
  int pieces = 0;
  for (const Object* piece : ruin.Children()) {
    if (piece->name != "Piece") continue;
    ++pieces;
    EXPECT_GT(piece->Position().y, 0);
    EXPECT_LT(piece->Position().y, TowerHeight / 2);
    EXPECT_LT(Length(piece->Position()), 14);
  }
  EXPECT_GT(pieces, 20);
}

}  // namespace
}  // namespace fern::places
