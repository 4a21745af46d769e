#include "content/art/humanoids/Humanoids.h"
#include "content/art/humanoids/Walkers.h"
#include "content/art/shapes/MeshEdit.h"
#include "engine/animation/ClipPlayer.h"
#include "support/Siege.h"
#include "support/Skin.h"

namespace fern::art {
namespace {

constexpr WalkerKind Walkers[] = {WalkerKind::Runner, WalkerKind::Grunt, WalkerKind::Brute};

ClipPlayer& Play(Object& root, const Asset<Clip>& clip) {
  auto& player = root.Add<ClipPlayer>();
  player.Add("Clip", clip);
  player.Play("Clip");
  return player;
}

bool Holds(const BodyPart& part, Vec3 point) {
  const Vec3 local = part.object->InverseTransformPoint(point);
  return glm::all(glm::lessThan(glm::abs(local), part.size / 2.0F));
}

TEST(Humanoids, TheArchersArrowIsOnTheStringAndPointsAlongTheArcAtAnyAim) {
  Siege siege(21);
  siege.Wait(1);
  const PlayerArcher& archer = *FindFirst<PlayerArcher>();
  const auto expectNocked = [&] {
    EXPECT_TRUE(
        Near(archer.idleArrow->Position(), archer.bow->FindChild("Nock")->Position(), 0.02F));
    EXPECT_GT(glm::dot(-archer.idleArrow->Up(), archer.bow->Forward()), 0.999F);
  };
  expectNocked();
  playtest::ArcheryBot thumb(siege);
  for (const float aim : {-50.0F, 0.0F, 50.0F}) {
    SCOPED_TRACE(aim);
    thumb.Draw();
    thumb.DragTo(aim);
    siege.Wait(0.3);
    expectNocked();
    // The bend also twists him a little.
    const std::vector<Vec3>& arc = archer.lineRenderer->points;
    const float agreement = glm::dot(-archer.idleArrow->Up(), Normalized(arc.at(1) - arc.at(0)));
    EXPECT_GT(agreement, std::cos(glm::radians(9.0F)));
    thumb.Loose();
    siege.Wait(1);
    expectNocked();
  }
}

TEST(Humanoids, AGoblinLetsGoOfItsDartOnceALoopAtTheReleasePoint) {
  Stage stage;
  Object& root = NewObject("Goblin");
  const Goblin goblin = AddGoblin(root, GoblinKind::Scout);
  const Object& dart = *root.FindDescendant("Dart");
  int throws = 0;
  Play(root, goblin.toss).On(GoblinRelease, [&] {
    ++throws;
    EXPECT_TRUE(Near(dart.Position(), goblin.releasePoint, 0.25F));
    EXPECT_LT(dart.Scale().x, 0.2F);
  });
  stage.Pass(2 * goblin.toss->length);
  EXPECT_EQ(throws, 2);
  EXPECT_GT(dart.Scale().x, 1);
}

TEST(Humanoids, WalkersKeepTheirFeetPlantedAtTheSpeedAskedFor) {
  Stage stage;
  constexpr WalkerPace Pace{1.2F, 4};
  for (const WalkerKind kind : Walkers) {
    for (const float speed : {Pace.walk, Pace.run}) {
      Object& root = NewObject("Walker");
      const WalkerClips clips = AddWalker(root, kind, Pace).clips;
      const Object& foot = *root.FindDescendant("LeftFoot");
      Play(root, speed == Pace.run ? clips.run : clips.walk);
      int planted = 0;
      for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = foot.Position();
        root.Translate({0, 0, speed / 60});
        stage.Frames();
        planted += Distance(foot.Position(), before) < 0.1F * speed / 60;
      }
      EXPECT_GT(planted, speed == Pace.run ? 60 : 120) << static_cast<int>(kind) << " at " << speed;
    }
  }
}

TEST(Humanoids, AWalkerIsSeenWhereItCanBeHitAndEndsUpLyingOnTheGround) {
  Stage stage;
  for (const WalkerKind kind : Walkers) {
    SCOPED_TRACE(static_cast<int>(kind));
    Object& root = NewObject("Walker");
    const Walker walker = AddFallingWalker(root, kind);
    const SkinnedMeshRenderer& renderer = *root.GetInChildren<SkinnedMeshRenderer>();
    EXPECT_LE(shapes::TriangleCount(*renderer.mesh), 8000);
    StrikePose(root, *PrepareWalker(kind).walk, 0.25F);
    const std::vector<Vec3> standing = SkinOf(renderer);
    const auto covered = std::ranges::count_if(standing, [&](Vec3 at) {
      return Holds(walker.legs, at) || Holds(walker.chest, at) || Holds(walker.head, at);
    });
    EXPECT_GT(covered, standing.size() * 0.55F);

    stage.Pass(1.3);
    EXPECT_LT(walker.head.object->Position().y, 0.25F * walker.height);
    const std::vector<Vec3> lying = SkinOf(renderer);
    EXPECT_LT(std::ranges::count_if(lying, [](Vec3 at) { return at.y < -0.08F; }),
              lying.size() * 0.05F);
  }
}

}  // namespace
}  // namespace fern::art
