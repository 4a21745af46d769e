/*
 * Checks small menu and helper components one at a time on a bare Stage, without loading the real
 * menu. A test adds the component to a new object, passes simulated time or pushes mouse events,
 * and compares the resulting position, angles, text or scene. The expected numbers depend on the
 * Stage's steady sixty frames a second.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "game/menu/Decorations.h"
#include "game/menu/DevelopmentAids.h"
#include "game/menu/LoadingScreens.h"
#include "game/shared/Tags.h"
#include "support/Stage.h"

namespace fern {
namespace {

// Adds the component and sets its fields within a single Build call. The callback returns nothing,
// so the component is fetched again by its type.
template <class T, class SetUp>
T& AddTo(Object& object, SetUp setUp) {
  Build([&] { setUp(object.Add<T>()); });
  return *object.Get<T>();
}

TEST(UnlockSplash, HidesThreeSecondsAfterItsFirstShowingAndLiftsTheMask) {
  Stage stage;
  auto& mask = NewObject("Button").Add<Mask>();
  Object& shine = mask.object.AddChild("Shine", {-50, 0, 0}).Add<UnlockSplash>().object;
  stage.Pass(2);
  EXPECT_NEAR(shine.LocalPosition().x, 750, 10);
  // Hiding and showing again must not restart the countdown: 2 + 1.1 seconds add up to just over
  // three since the first showing. In the first two seconds the shine travels from -50 to 750, and
  // hiding puts it back.
  shine.SetActive(false);
  shine.SetActive(true);
  stage.Pass(1.1);
  EXPECT_FALSE(shine.ActiveSelf());
  EXPECT_FALSE(mask.Enabled());
  EXPECT_EQ(shine.LocalPosition().x, -50);
}

TEST(TextTyper, TypesWholeCharactersAfterWhatIsThere) {
  Stage stage;
  auto& text = NewObject("Text").Add<Text>("> ");
  AddTo<TextTyper>(text.object, [&](TextTyper& typer) {
    typer.textComp = text;
    // The first letter takes more than one byte in UTF-8, so a typer that went byte by byte would
    // show a broken character on the way.
    typer.message = "Åh!";
  });
  stage.Pass(0.7);
  EXPECT_EQ(text.text, "> Åh");
  stage.Pass(5);
  EXPECT_EQ(text.text, "> Åh!");
}

TEST(LoadingPanel, GoesOnToTheMenuOnceItsBarPassesNineTenths) {
  const auto build = [] {
    Object& screen = ui::Node(ui::NewCanvas("Canvas"), "Loading");
    screen.Add<LoadingPanel>().LoadSlider = screen.Add<Slider>();
  };
  Stage stage({.buildList = {{"StartUp", build}, {"Menu", [] {}}}});
  // The two waits enclose the change of scene: it must come after 4.4 seconds and before 4.7.
  stage.Pass(4.4);
  EXPECT_EQ(scene::ActiveIndex(), 0);
  stage.Pass(0.3);
  EXPECT_EQ(scene::ActiveIndex(), 1);
}

void MoveMouse(Stage& stage, Vec2 travel) {
  input::Push(events::MouseMove{{640, 360}, travel});
  stage.Frames();
}

TEST(Spinners, TurnAtTheirOwnRates) {
  Stage stage;
  // The component type T is deduced from the member pointer, so one helper serves spinners whose
  // speed fields have different names.
  const auto spinning = []<class T>(auto T::*speed, float value) -> Object& {
    T& spinner = NewObject("Spinner").Add<T>();
    spinner.*speed = value;
    return spinner.object;
  };
  Object& local = spinning(&RotateGameObject::rot_speed_x, 0.5F);
  local.Get<RotateGameObject>()->local = true;
  // A speed of 50 gives 60 degrees where each of the sixty frames turns by one, and 50 where
  // elapsed time counts. 310 is 360 - 50, a turn the other way. With local set, the x speed turns
  // about y and is taken as radians: 0.5 is about 28.6 degrees.
  const std::pair<Object&, Vec3> afterASecond[] = {
      // Sixty frames, each worth a physics step.
      {spinning(&SimpleRotation::rotSpeed, 50), {0, 0, 60}},
      {spinning(&LevelAnimOrbit::speed, 50), {0, 0, 310}},
      {spinning(&ParticleRotation::speed, 50), {0, 0, 50}},
      {spinning(&RotateGameObject::rot_speed_x, 50), {50, 0, 0}},
      {local, {0, glm::degrees(0.5F), 0}}};
  stage.Pass(1);
  for (const auto& [object, angles] : afterASecond)
    EXPECT_TRUE(Near(object.EulerAngles(), angles, 1.1F));
}

TEST(CameraMove, OrbitsItsTargetWithinItsLimits) {
  Stage stage;
  auto& orbit = NewObject("Camera").Add<CameraMove>();
  MoveMouse(stage, {100, 0});
  // Without a target the mouse must leave the camera where it is.
  EXPECT_TRUE(Near(orbit.object.Position(), {}));
  orbit.target = NewObject("Target", {1, 0, 0});
  MoveMouse(stage, {180, 0});
  // The camera keeps ten units from its target, so a target at x 1 puts it at x -9.
  EXPECT_TRUE(Near(orbit.object.Position(), {-9, 0.25F, 0}, 0.01F));
  // Both the wheel and the drag go far beyond what is allowed, so distance and pitch stop at their
  // limits, 5 and 80.
  input::Push(events::Wheel{100});
  MoveMouse(stage, {0, 5000});
  EXPECT_NEAR(orbit.object.EulerAngles().x, 80, 0.1F);
  EXPECT_NEAR(Distance(orbit.object.Position(), {1, 0, 0}), 5, 0.01F);
}

TEST(RotationTest, LooksAboutWithinItsPitchLimits) {
  Stage stage;
  auto& look = NewObject("Eye").Add<RotationTest>();
  look.rotationLimit = {-30, 40};
  look.sensitivity = 1;
  // Travel counts a tenth: 200 turns 20 degrees, and 600 would tilt 60 but stops at 40. From there
  // -900 would lead to -50 and stops at -30, which reads as 330.
  MoveMouse(stage, {200, 600});
  EXPECT_TRUE(Near(look.object.EulerAngles(), {40, 20, 0}, 0.1F));
  MoveMouse(stage, {0, -900});
  EXPECT_NEAR(look.object.EulerAngles().x, 330, 0.1F);
}

TEST(FPSCounter, ShowsTheFrameRate) {
  Stage stage;
  NewObject("Counter").Add<FPSCounter>();
  stage.Pass(1);
  EXPECT_EQ(ui::VisibleTexts(), (std::vector<std::string>{"FPS: 60.00", "MaxFr: 60", "MinFr: 60"}));
}

TEST(raycastfire, MarksACreatureAheadAndStrikesIt) {
  struct Dummy : Component, raycastfire::Receiver {
    float hurt = 0;
    void Damage(float amount) override { hurt += amount; }
  };
  Stage stage;
  auto& dummy = NewObject("Dummy", {0, 0, 2}).Add<Dummy>();
  // The collider and its tag sit on the child while the Receiver sits on the parent, so the strike
  // has to find its way up from the box that was hit.
  Object& box = dummy.object.AddChild("Box").Add<Collider>(Collider::Box{}).object;
  box.tag = tags::AttackBody;
  auto& aim = NewObject("Aim").Add<raycastfire>();
  aim.range = 10;
  aim.AimImage = ui::Node(ui::NewCanvas("Canvas"), "Crosshair").Add<Image>();
  aim.impactmelee = {"Dent", [](Object&) {}};
  stage.Frames();
  EXPECT_EQ(aim.AimImage->color, colors::Red);
  aim.fireMelee();
  EXPECT_EQ(dummy.hurt, 50);
  EXPECT_TRUE(box.FindChild("Dent(Clone)"));
}

}  // namespace
}  // namespace fern
