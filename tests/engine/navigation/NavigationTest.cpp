/*
 * Bakes a navigation mesh from hilly ground with one round obstacle, then checks path queries and
 * the agents that walk on it. Orders to an agent take effect as the stage's frames run, so
 * positions are read after stepping. Heights come from the same formula that shaped the ground,
 * which lets the tests tell whether an agent follows the true surface rather than a coarse mesh.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "support/Stage.h"

namespace fern {
namespace {

float HillHeight(float x, float z) { return 2 * std::sin(x / 6) * std::cos(z / 7); }
Vec3 OnHill(float x, float z) { return {x, HillHeight(x, z), z}; }

// Rolling ground, 60 m square, with a rock of radius 4 in the middle.
class Navigation : public testing::Test {
 protected:
  Navigation() {
    HeightField field{{-30, -30}, 1, 61, 61};
    for (float z = -30; z <= 30; ++z) {
      // Heights go row by row, x running fastest: 61 by 61 points, 1 m apart, from -30 to 30.
      for (float x = -30; x <= 30; ++x) field.heights.push_back(HillHeight(x, z));
    }
    NewObject("ground").Add<NavSurface>(Asset(NavMesh::Bake({field.Triangles(), {{{}, 4}}})));
  }

  static NavAgent& AgentAt(Vec3 position) { return NewObject("agent", position).Add<NavAgent>(); }

  Stage stage;
};

TEST_F(Navigation, AnAgentWalksRoundObstaclesOnTheTrueGroundAndFacesItsWay) {
  NavAgent& agent = AgentAt({-20, 9, 0});
  agent.object.Add<RigidBody>();
  agent.speed = 5;
  agent.SetDestination(OnHill(20, 0));
  EXPECT_TRUE(agent.PathPending());
  stage.Frames();
  EXPECT_FALSE(agent.PathPending());
  // The straight way is 40 m; the shortest way round a circle of radius 4 is about 40.8, so a
  // longer path shows that it bends clear of the rock.
  EXPECT_GT(agent.RemainingDistance(), 40.8F);
  // Nine seconds at speed 5 allow 45 m, enough for the detour. The agent began well above the
  // ground and must be on it from the first frame.
  for (int frame = 0; frame < 9 * 60; ++frame) {
    stage.Frames();
    const Vec3 at = agent.object.Position();
    ASSERT_GT(Length(Flat(at)), 4.2F);
    ASSERT_NEAR(at.y, HillHeight(at.x, at.z), 0.03F);
  }
  EXPECT_TRUE(Near(agent.object.Position(), OnHill(20, 0), 0.1F));
  EXPECT_LT(agent.RemainingDistance(), 0.1F);
  EXPECT_GT(agent.object.Forward().x, 0.9F);
  EXPECT_TRUE(Near(agent.Velocity(), {}));
}

TEST_F(Navigation, AChaserKeepsItsSpeedThenHaltsAtItsStoppingDistance) {
  NavAgent& agent = AgentAt({-25, 0, 20});
  agent.speed = 6;
  agent.stoppingDistance = 3;
  for (float frame = 0; frame < 240; ++frame) {
    // The goal moves at 5 m a second and is set anew each frame, which must not cost the agent its
    // speed. In 4 seconds at speed 6 it could cover 24 m; about 22.5 leaves room for starting up
    // and the slopes.
    agent.SetDestination({frame / 12, 2, 20});
    stage.Frames();
  }
  EXPECT_NEAR(agent.object.Position().x, -25 + 22.5F, 0.5F);

  agent.Stop();
  const Vec3 halted = agent.object.Position();
  stage.Pass(1);
  EXPECT_TRUE(Near(agent.object.Position(), halted));
  agent.Resume();
  stage.Pass(6);
  // Resume takes up the last goal, near x = 20, and the agent halts 3 short of it.
  EXPECT_NEAR(agent.object.Position().x, 17, 0.3F);
}

TEST_F(Navigation, OrdersAreIgnoredWhileDisabledAndEnablingPlacesItOnTheMesh) {
  NavAgent& agent = AgentAt({10, 0, 10});
  agent.SetDestination({20, 0, 20});
  agent.SetEnabled(false);
  agent.SetDestination({-20, 0, 20});
  agent.Stop();
  agent.object.SetPosition({45, 3, 0});
  agent.SetEnabled(true);
  const Vec3 placed = agent.object.Position();
  // The point lies outside the ground, so the agent is put at the mesh's nearest edge, a little
  // inside 30. It then stays there: the goal from before it was disabled is gone, and the one
  // given meanwhile was ignored.
  EXPECT_NEAR(placed.x, 28.7F, 0.7F);
  stage.Pass(1);
  EXPECT_TRUE(Near(agent.object.Position(), placed, 0.01F));

  // Inside the rock, so it goes to the rock's edge.
  agent.SetDestination({2, 0, 0});
  stage.Pass(9);
  EXPECT_NEAR(Length(Flat(agent.object.Position())), 5, 0.8F);
}

TEST_F(Navigation, MovingTheObjectMovesTheAgentAlongTheMesh) {
  NavAgent& agent = AgentAt({20, 0, 10});
  for (int frame = 0; frame < 120; ++frame) {
    // 120 steps of 0.2 m would lead to x = 44, but the mesh's edge stops the agent.
    agent.object.SetPosition(agent.object.Position() + Vec3(0.2F, 0, 0));
    stage.Frames();
  }
  EXPECT_NEAR(agent.object.Position().x, 28.7F, 0.7F);

  // A long jump, unlike small steps, is not led along the mesh but sets the agent down at the new
  // place.
  agent.object.SetPosition({-20, 0, -10});
  stage.Frames();
  EXPECT_TRUE(Near(agent.object.Position(), OnHill(-20, -10), 0.6F));
}

TEST_F(Navigation, AgentsPassEachOther) {
  NavAgent& east = AgentAt({-10, 0, 15});
  NavAgent& west = AgentAt({10, 0, 15});
  east.radius = west.radius = 1;
  east.SetDestination(OnHill(10, 15));
  west.SetDestination(OnHill(-10, 15));
  for (int frame = 0; frame < 10 * 60; ++frame) {
    stage.Frames();
    // Two radii of 1 make 2, so a slight overlap in passing is allowed, but not walking through
    // each other.
    ASSERT_GT(Distance(east.object.Position(), west.object.Position()), 1.7F);
  }
  EXPECT_LT(east.RemainingDistance() + west.RemainingDistance(), 0.2F);
}

TEST_F(Navigation, AnswersQuestionsOnlyWhileTheSceneHasAMesh) {
  const std::vector<Vec3> path = navigation::FindPath(OnHill(0, -20), OnHill(0, 20));
  ASSERT_GT(path.size(), 2U);
  EXPECT_TRUE(Near(path.back(), OnHill(0, 20), 0.2F));
  // The middle lies within an obstacle.
  EXPECT_GT(Length(Flat(navigation::FindPath(OnHill(0, -20), {}).back())), 2);

  AgentAt({9, 0, 9}).SetDestination({});
  // The agent is still on its way when the mesh goes, and the frames that follow must cope with
  // that.
  Destroy(Find("ground"));
  stage.Frames(3);
  EXPECT_TRUE(navigation::FindPath({9, 0, 9}, {}).empty());
}

}  // namespace
}  // namespace fern
