/*
 * Plays the bow in the "Bow range" scene: a held touch draws it, lifting the finger looses, and
 * quick taps still wait for a full draw. Each test builds its own LegacyGame and then alternates
 * touches with simulated time, because the bow, the camera and the arrows move on only as frames
 * pass. The checks read live fields of the one BowScript and the main camera, so anything to be
 * compared later is noted before the first touch.
 */
#include "content/art/places/Props.h"
#include "engine/render/Camera.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/legacy/ArrowHits.h"
#include "game/archery/legacy/BowScript.h"
#include "support/LegacyGame.h"

namespace fern {
namespace {

const Vec2 Middle{640, 360};

// How far `point` lies from the line through `from` along `way`.
float Miss(Vec3 point, Vec3 from, Vec3 way) {
  // Taking away the part of `off` that runs along `way` leaves the part at right angles to it, so
  // `way` must have length 1. With `from` at the origin, `way` (0, 0, 1) and `point` (3, 4, 10),
  // the dot product is 10, (3, 4, 0) remains and the result is 5.
  const Vec3 off = point - from;
  return Length(off - way * glm::dot(off, way));
}

TEST(BowScript, DrawsWhileHeldAndLoosesAtTheTargetInItsSights) {
  LegacyGame game;
  game.Enter("Bow range");
  const BowScript& bow = *FindFirst<BowScript>();
  const Camera& camera = *Camera::Main();
  // Counted before the shot, so that the equal count at the end shows that nothing the shot
  // spawned is left behind.
  const int objects = ObjectCount();
  int hits = 0;
  FindFirst<PracticeTarget>()->onHit.Add([&] { ++hits; });

  playtest::Finger finger(1);
  finger.PutAt(Middle);
  // Long enough for the draw to finish: the zoom and the reticle are compared for equality, which
  // would fail halfway.
  game.Wait(1.5);
  EXPECT_EQ(camera.fieldOfView, bow.camZoomFov);
  EXPECT_EQ(bow.reticleCanvas->alpha, 1);
  EXPECT_EQ(bow.reticle->SizeDelta(), Vec2(60));
  EXPECT_TRUE(Near(bow.bowModel->LocalPosition(), bow.bowZoomTransform->LocalPosition()));
  EXPECT_FALSE(FindFirst<ArrowScript>());
  // Drawn: the string comes back with the arrow, and the limbs bend.
  const Object& limb = *bow.bowModel->FindChild("UpperLimb");
  // The angle of the limb's whole local rotation, so 0 is unbent. It reads the limb anew at each
  // call.
  const auto bend = [&] { return glm::degrees(glm::angle(limb.LocalRotation())); };
  const float rest = -0.3F;
  // The drawn arrow has to come back beyond -0.3 - 0.45 = -0.75.
  EXPECT_LT(bow.arrowModel->LocalPosition().z, rest - 0.45F);
  EXPECT_GT(bend(), 10);

  finger.Lift();
  game.Frames(2);
  EXPECT_TRUE(FindFirst<ArrowScript>());
  // The arrow on the bow is a different object from the one in flight. It is hidden at the
  // release, returns to its rest position meanwhile and is shown again later.
  EXPECT_FALSE(bow.arrowModel->ActiveInHierarchy());
  EXPECT_NEAR(bow.arrowModel->LocalPosition().z, rest, 0.01F);
  EXPECT_LT(bend(), 0.5F);
  ASSERT_TRUE(game.WaitUntil([&] { return hits == 1; }, 1));
  game.Frames(2);
  EXPECT_GT(Length(camera.object.LocalPosition()), 0.05F) << "the jolt";

  game.Wait(4);
  EXPECT_TRUE(Near(camera.object.LocalPosition(), {}));
  EXPECT_EQ(camera.fieldOfView, 55);
  EXPECT_EQ(bow.reticleCanvas->alpha, 0);
  EXPECT_TRUE(bow.arrowModel->ActiveInHierarchy());
  EXPECT_EQ(ObjectCount(), objects);
  EXPECT_TRUE(game.Leaves("Home", 0));
}

// The nocked arrow lies along the bow's aim: at rest it points at the target ahead, and drawn it
// lies on the line the shot leaves along, far enough ahead of the eye that its fletching stays
// small.
TEST(BowScript, TheNockedArrowPointsWhereTheBowShoots) {
  LegacyGame game;
  game.Enter("Bow range");
  const BowScript& bow = *FindFirst<BowScript>();
  const Object& eye = Camera::Main()->object;
  const Object& nock = *bow.arrowModel;
  const auto along = [&] {
    // The head lies one arrow length down the model's own up axis, hence the minus sign.
    const Vec3 head = nock.Child(0).TransformPoint(-axis::Up * PlayerArcher::ArrowLength);
    return Normalized(head - nock.Position());
  };
  const auto ahead = [&](Vec3 at) { return glm::dot(at - eye.Position(), eye.Forward()); };
  const auto sighted = [&](const Ref<PracticeTarget>& target) {
    const Vec3 at = target->object.Position();
    // Sideways distance over depth compares targets by angle. One that is 1 off at depth 10 gives
    // 0.1, one that is 2 off at depth 40 gives 0.05, so the second counts as nearer the middle of
    // the view.
    return Miss(at, eye.Position(), eye.Forward()) / ahead(at);
  };
  const std::vector<Ref<PracticeTarget>> targets = FindAll<PracticeTarget>();
  const Vec3 middle = (*std::ranges::min_element(targets, {}, sighted))->object.Position();
  EXPECT_LT(Miss(middle, nock.Position(), along()), places::TargetRadius / 3);

  playtest::Finger finger(1);
  finger.PutAt(Middle);
  game.Wait(1.5);
  const Vec3 launch =
      Normalized(bow.object.Forward() * bow.arrowImpulse.z + bow.object.Up() * bow.arrowImpulse.y);
  // A larger dot product means a smaller angle, so this allows half a degree at most.
  EXPECT_GT(glm::dot(along(), launch), std::cos(glm::radians(0.5F)));
  // Equal directions could still be two parallel lines, so the arrow's line must also pass through
  // the point where shots start.
  EXPECT_LT(Miss(bow.arrowSpawnOrigin->Position(), nock.Position(), along()), 0.02F);
  EXPECT_GT(ahead(nock.Position()), 0.5F);
}

TEST(BowScript, HastyTapsLooseOneArrowWhenTheDrawIsComplete) {
  LegacyGame game;
  game.Enter("Bow range");
  int hits = 0;
  FindFirst<PracticeTarget>()->onHit.Add([&] { ++hits; });
  for (int tap = 0; tap < 3; ++tap) game.TapAt(Middle);
  // No arrow after 0.3 seconds and exactly one after 0.45: the taps neither cut the draw short nor
  // queue up further shots.
  game.Wait(0.3);
  EXPECT_FALSE(FindFirst<ArrowScript>());
  game.Wait(0.15);
  EXPECT_EQ(FindAll<ArrowScript>().size(), 1U);
  // The bow is resting.
  game.TapAt(Middle);
  game.Wait(3);
  EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace fern
