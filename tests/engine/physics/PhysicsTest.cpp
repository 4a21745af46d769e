/*
 * Covers the physics layer from single queries to moving bodies: ray and sphere casts, overlaps,
 * contact events, rigid bodies and the sliding walk of a character. Small helpers put boxes, balls
 * and a floor into the stage, and a Listener writes down contact events as text so that their
 * order can be compared. Casts are asked directly and must see the scene as it is at that moment,
 * while contacts and bodies need the stage to run. Many expected values follow from the shapes'
 * sizes, with small tolerances for their rounded margins.
 */
#include "engine/physics/Physics.h"
#include "support/Stage.h"

namespace fern {
namespace {

using Lines = std::vector<std::string>;

// Records events in the order they arrive; enter and exit come from triggers, hit and left from
// solid contacts.
class Listener : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.object.name); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.object.name); }
  void OnCollisionEnter(const Collision& hit) override {
    heard.push_back("hit " + hit.object.name);
  }
  void OnCollisionExit(const Collision& hit) override {
    heard.push_back("left " + hit.object.name);
  }

  Lines heard;
};

Collider& Box(std::string_view name, Vec3 position, Vec3 size = Vec3(1), Quat rotation = {}) {
  return NewObject(name, position, rotation).Add<Collider>(Collider::Box{size});
}

// The box is 1 thick and centred at -0.5, so the ground's surface is at y = 0.
Collider& Floor() { return Box("floor", {0, -0.5F, 0}, {100, 1, 100}); }

RigidBody& Ball(Vec3 position, float radius, bool trigger = false) {
  Object& ball = NewObject("ball", position);
  ball.Add<Collider>(Collider::Sphere{radius}).trigger = trigger;
  return ball.Add<RigidBody>();
}

std::string Struck(const std::optional<RayHit>& hit) {
  return hit ? hit->collider->object.name : "nothing";
}

TEST(Casts, SeeCollidersWhereTheyAreNow) {
  Stage stage;
  Object& creature = NewObject("creature", {0, 0, 10});
  creature.Add<RigidBody>().kinematic = true;
  Collider& head = creature.AddChild("head", {0, 2, 0}).Add<Collider>(Collider::Box{});
  // The direction has length 5, yet distances come back in metres, so it must be normalised on the
  // way.
  const auto ahead = [] { return physics::Raycast({0, 2, 0}, {0, 0, 5}, 1000); };

  const auto hit = ahead();
  ASSERT_EQ(Struck(hit), "head");
  // The collider is the head, but the object reported is the creature that carries the body.
  EXPECT_EQ(hit->object->name, "creature");
  EXPECT_TRUE(Near(hit->point, {0, 2, 9.5F}, 0.02F));
  EXPECT_TRUE(Near(hit->normal, {0, 0, -1}, 0.02F));
  EXPECT_NEAR(hit->distance, 9.5F, 0.02F);

  // No frame runs between the move and the cast, so the query itself has to pick up the new
  // position, scale or enabled state.
  creature.SetPosition({3, 0, 10});
  EXPECT_FALSE(ahead());
  head.object.SetLocalScale(8);
  // Scaled by 8, the head reaches 4 to each side: it covers x = 0 again from its place at 3, and
  // its front is at 10 - 4 = 6.
  EXPECT_NEAR(ahead().value().distance, 6, 0.02F);
  head.SetEnabled(false);
  EXPECT_FALSE(ahead());
}

TEST(Casts, HitTriggersButNotWhatTheyStartInOrFilterOut) {
  Stage stage;
  Box("wall", {0, 0, 9});
  // The casts from the origin start inside this box, so they must not report it.
  Box("around", {0, 0, 0}, Vec3(3));
  Box("trigger", {0, 0, 3}).trigger = true;
  Object& glass = Box("glass", {0, 0, 6}).object;
  glass.layer = 4;

  EXPECT_EQ(Struck(physics::Raycast({}, axis::Forward, 50)), "trigger");
  EXPECT_EQ(Struck(physics::Raycast({}, axis::Forward, 50, CastFilter::Solids())), "glass");
  EXPECT_EQ(Struck(physics::Linecast({}, {0, 0, 9}, CastFilter::Solids(~LayerBit(4)))), "wall");
  // With the glass left out, the line ends at 8, short of the wall's front at 8.5.
  EXPECT_EQ(Struck(physics::Linecast({}, {0, 0, 8}, CastFilter::Solids(AllLayers, glass))),
            "nothing");
  EXPECT_EQ(Struck(physics::Raycast({0.7F, 0, 0}, axis::Forward, 50)), "nothing");
  // The box's side is at 0.5, so a ray at 0.7 passes by, while a sphere of radius 0.3 catches it.
  EXPECT_EQ(Struck(physics::SphereCast({0.7F, 0, 0}, 0.3F, axis::Forward, 50)), "trigger");
  // The sphere spans 6.4 to 8.6, which just takes in the glass ending at 6.5 and the wall starting
  // at 8.5.
  EXPECT_EQ(physics::OverlapSphere({0, 0, 7.5F}, 1.1F).size(), 2U);
  // Within the wall's bounds, but clear of its corner.
  EXPECT_TRUE(physics::OverlapSphere({1.3F, 1.3F, 9}, 1).empty());
}

// The hall's front is nearer than the post within it, though the post ends sooner.
TEST(Casts, StopAtTheNearestFaceHoweverFarTheThingBehindItReaches) {
  Stage stage;
  Box("post", {0, 0, 5});
  // It spans z from 3 to 23, while the post's front is at 4.5.
  Box("hall", {0, 0, 13}, {2, 2, 20});
  EXPECT_EQ(Struck(physics::Raycast({}, axis::Forward, 50)), "hall");
  EXPECT_EQ(Struck(physics::SphereCast({}, 0.2F, axis::Forward, 50)), "hall");
}

TEST(Casts, FindAHeightFieldWhereItsTrianglesAre) {
  Stage stage;
  // Three heights along x for each of two rows in z, 2 m apart. A quarter into the first cell the
  // triangle over 0, 1 and 2 gives 0.25 * 1 + 0.25 * 2 = 0.75. Blending all four corners, or
  // splitting the cell along its other diagonal, would give another height.
  const HeightField field{{10, 20}, 2, 3, 2, {0, 1, 5, 2, 7, 3}};
  NewObject("field").Add<Collider>(Asset(field));
  NewObject("surface").Add<Collider>(Asset(field.Triangles())).object.layer = 1;
  for (const int layer : {0, 1}) {
    for (const Vec3& point : {Vec3(10.5F, 0.75F, 20.5F), Vec3(13.5F, 4.5F, 21.5F)}) {
      const auto hit = physics::Raycast(point + Vec3(0, 9, 0), -axis::Up, 50, LayerBit(layer));
      EXPECT_TRUE(Near(hit.value().point, point));
      EXPECT_EQ(physics::OverlapSphere(point, 0.1F, LayerBit(layer)).size(), 1U);
    }
  }
}

// Boxes have rounded margins and ground is made of triangles, yet a touch is told within a hair.
TEST(Casts, OverlapsTellATouchFromTheNarrowestGap) {
  Stage stage;
  const HeightField flat{{-5, -5}, 10, 2, 2, {0, 0, 0, 0}};
  NewObject("field").Add<Collider>(Asset(flat));
  NewObject("surface").Add<Collider>(Asset(flat.Triangles())).object.layer = 1;
  Box("box", {0, -0.5F, 0}, {10, 1, 10}).object.layer = 2;
  for (const int layer : {0, 1, 2}) {
    for (const auto& [height, touches] :
         {std::pair(0.49F, true), std::pair(0.51F, false), std::pair(-0.3F, true)}) {
      // A radius of 0.5 above a surface at 0 touches at 0.49 and not at 0.51. At -0.3 the centre
      // is below the surface but the sphere still crosses it. The flag compares as a count of 1 or
      // 0.
      EXPECT_EQ(physics::OverlapSphere({1, height, 1}, 0.5F, LayerBit(layer)).size(), touches)
          << "layer " << layer << " at " << height;
    }
  }
}

TEST(Contacts, ReachColliderAndBodyOnceEvenWhenNothingIsSimulated) {
  Stage stage;
  Box("tower", {0, 0, 5});
  Box("marsh", {0, 0, -5}).trigger = true;
  Object& creature = NewObject("creature");
  creature.Add<RigidBody>().kinematic = true;
  creature.Add<Collider>(Collider::Box{});
  Listener& onBody = creature.Add<Listener>();
  // Contacts must reach a disabled component as well.
  onBody.SetEnabled(false);
  Object& jaw = creature.AddChild("jaw");
  jaw.Add<Collider>(Collider::Sphere{0.5F});
  Listener& onJaw = jaw.Add<Listener>();

  // The first place is within the tower's bounds without touching it.
  for (const Vec3& at : {Vec3(0.95F, 0.95F, 5), Vec3(0, 0, 4.2F), Vec3(0, 0, -5), Vec3(0)}) {
    jaw.SetLocalPosition(at);
    stage.Frames(5);
  }
  EXPECT_EQ(onJaw.heard, (Lines{"hit tower", "left tower", "enter marsh", "exit marsh"}));
  EXPECT_EQ(onBody.heard, onJaw.heard);
}

TEST(Contacts, AFastTriggerMeetsThinThingsInTheOrderOfItsWay) {
  Stage stage;
  // The farther box is made first, so reporting in order of creation would give the wrong list.
  Box("far", {0, 0, 3}, {1, 1, 0.02F});
  Box("near", {0, 0, 2.5F}, {1, 1, 0.02F});
  RigidBody& arrow = Ball({}, 0.05F, true);
  arrow.useGravity = false;
  // At this speed the arrow covers over 3 m in a sixtieth of a second, passing both thin boxes at
  // once.
  arrow.velocity = {0, 0, 200};
  Listener& listener = arrow.object.Add<Listener>();
  stage.Pass(0.5);
  EXPECT_EQ(listener.heard, (Lines{"enter near", "enter far", "exit far", "exit near"}));
}

TEST(RigidBody, FliesItsParabolaSmoothlyWhileItIsTurnedEveryFrame) {
  Stage stage;
  RigidBody& arrow = Ball({}, 0.1F, true);
  arrow.velocity = {0, 10, 30};
  stage.Frames(2);
  for (int frame = 3; frame < 120; ++frame) {
    // Turning the object must not count as moving it, or the body would lose its place between two
    // steps.
    arrow.object.SetRotation(LookRotation(arrow.velocity));
    stage.Frames();
    // It is shown one step late.
    const float t = static_cast<float>(frame) / 60 - time::PhysicsStep;
    // The expected place is the exact v * t + g * t * t / 2, so the body's steps must add up
    // without drift.
    ASSERT_TRUE(Near(arrow.object.Position(), Vec3(0, 10, 30) * t + physics::Gravity * t * t / 2.0F,
                     0.01F));
  }
}

TEST(RigidBody, LandsAndRestsHoweverFastUnlessLayersOrPairsAreKeptApart) {
  Stage stage;
  Collider& floor = Box("floor", {}, {100, 0.02F, 100});
  RigidBody& fast = Ball({0, 10, 0}, 0.1F);
  // The floor is only 0.02 thick, far less than the ball moves in one step, so it has to be swept
  // rather than tested at its end points.
  fast.velocity = {0, -150, 0};
  Listener& listener = fast.object.Add<Listener>();
  RigidBody& ghost = Ball({5, 1, 0}, 0.1F);
  ghost.object.layer = 3;
  // Layer 3 no longer meets layer 0, so the ghost falls through; the third ball falls because of
  // its pair with the floor alone.
  physics::SetLayersMeet(3, 0, false);
  RigidBody& ignored = Ball({10, 1, 0}, 0.1F);
  physics::IgnoreCollision(floor, *ignored.object.Get<Collider>());
  stage.Pass(2);
  // The floor's top is at 0.01 and the radius is 0.1, so the ball rests at 0.11.
  EXPECT_TRUE(Near(fast.object.Position(), {0, 0.11F, 0}, 0.05F));
  EXPECT_EQ(listener.heard, Lines{"hit floor"});
  EXPECT_LT(ghost.object.Position().y, -5);
  EXPECT_LT(ignored.object.Position().y, -5);

  // The resting ball must notice that its support is gone and start to fall.
  Destroy(floor.object);
  stage.Pass(1);
  EXPECT_LT(fast.object.Position().y, -3);
}

TEST(RigidBody, ObeysForcesConstraintsAndMovesOfItsObject) {
  Stage stage;
  RigidBody& body = Ball({}, 0.5F);
  body.useGravity = false;
  body.mass = 2;
  body.freezePosition.z = true;
  // The force acts for one step: 100 over mass 2 gives a velocity of 1, which fits a step of 0.02
  // seconds. Applied off centre it also spins the body, and its z part is lost to the frozen axis.
  body.AddForceAt({100, 0, 100}, {0, 0.5F, 0});
  body.AddImpulse({0, 4, 0});
  stage.Pass(1);
  EXPECT_TRUE(Near(body.velocity, {1, 2, 0}));
  EXPECT_GT(Length(body.angularVelocity), 1);

  // Moving the object keeps its velocity, so a second later it is at 50 + 1 and 0 + 2. Made
  // kinematic, it stops there.
  body.object.SetPosition({50, 0, 0});
  stage.Pass(1);
  EXPECT_TRUE(Near(body.object.Position(), {51, 2, 0}, 0.05F));
  body.kinematic = true;
  stage.Pass(1);
  EXPECT_TRUE(Near(body.object.Position(), {51, 2, 0}, 0.05F));
}

// Walks a character of radius 0.4 and height 2 at 60 steps a second, feeding each centre into the
// next step. A steady 3 m a second downwards stands in for gravity, and grounded tells of the last
// step only.
physics::Slide WalkFor(int frames, Vec3 center, Vec3 velocity) {
  physics::Slide slide{center};
  while (frames-- > 0) {
    slide = physics::MoveAndSlide({0.4F, 2}, slide.center, (velocity - Vec3(0, 3, 0)) / 60.0F,
                                  CastFilter::Solids());
  }
  return slide;
}

TEST(MoveAndSlide, SlidesAlongWallsAndClimbsOnlyGentleSlopes) {
  Stage stage;
  Floor();
  Box("wall", {0, 2, 3}, {20, 4, 0.02F});
  Box("ramp", {20, 0, 0}, {6, 0.1F, 30}, Euler(-30, 0, 0));
  Box("cliff", {30, 0, 0}, {6, 0.1F, 30}, Euler(-65, 0, 0));

  const physics::Slide alongWall = WalkFor(60, {0, 1, 0}, {4, 0, 90});
  // The wall's face is at 2.99, less the radius gives 2.59. The push of 1.5 m a step towards it is
  // far more than its thickness, yet x still gains its full 4.
  EXPECT_TRUE(Near(alongWall.center, {4, 1, 2.59F}, 0.03F));
  EXPECT_TRUE(alongWall.grounded);

  const Vec3 onRamp = WalkFor(120, {20, 1, -3}, {0, 0, 4}).center;
  // Two seconds at 4 carry z from -3 to 5, so the climb does not slow the walk. The 30 degree ramp
  // is about 2.9 high there, and the rounded foot adds the rest up to 4.
  EXPECT_TRUE(Near(onRamp, {20, 4, 5}, 0.1F));
  // The downward push alone must not make a standing character creep down the ramp.
  EXPECT_TRUE(Near(WalkFor(120, onRamp, {}).center, onRamp, 0.01F));
  EXPECT_LT(WalkFor(120, {30, 1, -3}, {0, 0, 4}).center.y, 1.1F);
  EXPECT_FALSE(WalkFor(1, {0, 3, 0}, {}).grounded);
}

TEST(MoveAndSlide, DoesNotSinkIntoACrevice) {
  Stage stage;
  // The two planks cross in a steep V. Each side alone is too steep to stand on, but wedged
  // between both the character counts as grounded.
  Box("left", {}, {10, 0.1F, 10}, Euler(0, 0, 70));
  Box("right", {}, {10, 0.1F, 10}, Euler(0, 0, -70));
  const physics::Slide slide = WalkFor(180, {0.1F, 4, 0}, {});
  // The fall of 9 m in 3 seconds would go far below; a foot of radius 0.4 gets stuck between the
  // planks with its centre at about 1.9.
  EXPECT_GT(slide.center.y, 1.7F);
  EXPECT_TRUE(slide.grounded);
}

}  // namespace
}  // namespace fern
