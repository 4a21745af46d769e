#include "content/art/humanoids/Cast.h"
#include "content/art/humanoids/Humanoids.h"
#include "content/art/humanoids/Walkers.h"
#include "content/art/humanoids/Weaponry.h"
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

// Points along the edges of a mesh's triangles, so that a long thin shaft is sampled all along.
std::vector<Vec3> Outline(const Mesh& mesh, const Object& carrier) {
  std::vector<Vec3> points;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    for (size_t edge = 0; edge < 3; ++edge) {
      const Vec3 from = mesh.vertices[mesh.indices[i + edge]].position;
      const Vec3 to = mesh.vertices[mesh.indices[i + (edge + 1) % 3]].position;
      for (int step = 0; step < 8; ++step) {
        points.push_back(carrier.TransformPoint(Lerp(from, to, step / 8.0F)));
      }
    }
  }
  return points;
}

// The skin of the head, with all that it wears, as posed.
std::vector<Vec3> HeadOf(const SkinnedMeshRenderer& renderer) {
  const std::vector<Vec3> skin = SkinOf(renderer);
  std::vector<Vec3> head;
  for (size_t i = 0; i < skin.size(); ++i) {
    const SkinWeights& weights = renderer.mesh->skin[i];
    if (renderer.bones[weights.bones[0]]->name == "Head" && weights.weights[0] > 0.5F) {
      head.push_back(skin[i]);
    }
  }
  return head;
}

// How far the deepest of those points lies inside the head, in metres: negative while they all
// stay clear. The head is taken as the hull of its skin.
float DepthInHead(const SkinnedMeshRenderer& renderer, const std::vector<Vec3>& points) {
  const std::vector<Vec3> head = HeadOf(renderer);
  Vec3 middle(0);
  for (const Vec3& at : head) middle += at / static_cast<float>(head.size());
  float depth = -INFINITY;
  for (const Vec3& point : points) {
    const Vec3 way = Normalized(point - middle);
    float reach = -INFINITY;
    for (const Vec3& at : head) reach = std::max(reach, glm::dot(at - middle, way));
    depth = std::max(depth, reach - Distance(point, middle));
  }
  return depth;
}

// A dart wound up, a blade dipped, an arrow drawn from the quiver: none passes through the head,
// its hood or its hat, at any moment of any clip.
TEST(Humanoids, WhatTheyHoldKeepsClearOfTheirHeads) {
  Stage stage;
  const auto expectClear = [](Object& root, std::string_view name, const Asset<Clip>& clip,
                              const Mesh& held, const Object& carrier) {
    const auto& renderer = *root.GetInChildren<SkinnedMeshRenderer>();
    for (int frame = 0; frame < 24; ++frame) {
      StrikePose(root, *clip, frame / 24.0F);
      // Shrunk away while the hand is empty.
      if (carrier.Scale().x < 0.5F) continue;
      EXPECT_LT(DepthInHead(renderer, Outline(held, carrier)), 0)
          << name << " at " << frame << "/24";
    }
  };
  for (const GoblinKind kind : {GoblinKind::Scout, GoblinKind::Slinger}) {
    Object& root = NewObject("Goblin");
    const Goblin goblin = AddGoblin(root, kind);
    expectClear(root, PersonaOf(kind).name, goblin.toss, weaponry::Dart(),
                *root.FindDescendant("Dart"));
  }
  for (const WalkerKind kind : Walkers) {
    Object& root = NewObject("Walker");
    const auto& [run, walk, idle, legHit, headShot] = AddWalker(root, kind).clips;
    const Gear gear = PersonaOf(kind).gear;
    const Mesh weapon = gear == Gear::Knife ? weaponry::Knife()
                        : gear == Gear::Axe ? weaponry::Axe()
                                            : weaponry::Club();
    for (const Asset<Clip>& clip : {run, walk, idle, legHit, headShot}) {
      expectClear(root, PersonaOf(kind).name, clip, weapon, *root.FindDescendant("Held"));
    }
  }
  Object& root = NewObject("Archer");
  const Archer archer = AddArcher(root);
  for (const Asset<Clip>& clip : {archer.idle, archer.aim, archer.reload}) {
    expectClear(root, "archer", clip, weaponry::Arrow(ArrowLook::Plain), *archer.idleArrow);
  }
}

// The next arrow comes out of the quiver and down to the bow under the hat, so that from no side
// does it cross the hat, and it reaches the bow on the side that faces him: wherever its shaft lies
// between the string and the belly of the bow, it keeps clear of the stave on that side.
TEST(Humanoids, TheArchersNextArrowStaysUnderHisHatAndComesToTheBowOnHisSide) {
  Stage stage;
  for (const Outfit outfit : {Outfit::Ranger, Outfit::Ember, Outfit::Warden}) {
    Object& root = NewObject("Archer");
    const Archer archer = AddArcher(root, outfit);
    const auto& renderer = *root.GetInChildren<SkinnedMeshRenderer>();
    const Object& arrow = *archer.idleArrow;
    for (int frame = 0; frame <= 48; ++frame) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(outfit) << " at " << frame << "/48");
      StrikePose(root, *archer.reload, frame / 48.0F);
      if (arrow.Scale().x < 0.5F) continue;
      float crown = -INFINITY;
      for (const Vec3& at : HeadOf(renderer)) crown = std::max(crown, at.y);
      float highest = -INFINITY;
      float across = -INFINITY;
      for (int step = 0; step <= 40; ++step) {
        const Vec3 at = arrow.TransformPoint(-axis::Up * (PlayerArcher::ArrowLength * step / 40));
        highest = std::max(highest, at.y);
        const Vec3 onBow = archer.bow->InverseTransformPoint(at);
        if (std::abs(onBow.y) < 0.9F && onBow.z > -BraceHeight && onBow.z < 0.05F) {
          across = std::max(across, onBow.x);
        }
      }
      EXPECT_LT(highest, crown);
      EXPECT_LT(across, -0.05F);
    }
  }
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
  // He leans into a high aim on the feet that he stands on, and the string passes beside his face
  // and his hat. However far he bends, his head stays upright and only tips a little to follow the
  // arrow.
  const Object& foot = *archer.object.FindDescendant("LeftFoot");
  const Vec3 standing = foot.Position();
  const Object& head = *archer.object.FindDescendant("Head");
  const Vec3 crown = glm::inverse(head.Rotation()) * axis::Up;
  const auto expectStringClear = [&] {
    const Object& nock = *archer.bow->FindChild("Nock");
    std::vector<Vec3> string;
    for (const float end : {1.0F, -1.0F}) {
      const Object& limb = *archer.bow->FindChild(end > 0 ? "UpperLimb" : "LowerLimb");
      const Vec3 tip = limb.TransformPoint(Vec3(0, 0.6F * end, -BraceHeight));
      for (int step = 0; step <= 20; ++step) {
        string.push_back(Lerp(nock.Position(), tip, static_cast<float>(step) / 20));
      }
    }
    EXPECT_LT(DepthInHead(*archer.object.GetInChildren<SkinnedMeshRenderer>(), string), 0);
  };
  playtest::ArcheryBot thumb(siege);
  for (const float aim : {-50.0F, 0.0F, 50.0F}) {
    SCOPED_TRACE(aim);
    thumb.Draw();
    thumb.DragTo(aim);
    siege.Wait(0.3);
    expectNocked();
    expectStringClear();
    EXPECT_GT(glm::dot(head.Rotation() * crown, axis::Up), std::cos(glm::radians(35.0F)));
    EXPECT_TRUE(Near(foot.Position(), standing, 0.005F));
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
