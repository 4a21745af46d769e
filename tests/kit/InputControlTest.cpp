/*
 * Plays with the real touch controls on an open floor and checks how fingers, keys and mouse
 * become walking, looking and firing. Controls builds the screen and the player. The tests take
 * the screen points of the buttons, push touch or key events there and let time pass. Shots are
 * counted from the rounds missing in the magazine, and turns from the yaw of the view.
 */
#include "content/screens/play/ShootingScreen.h"
#include "engine/input/Input.h"
#include "game/shared/Tags.h"
#include "support/ShootingRange.h"

namespace fern {
namespace {

using namespace events;

// The player with the real touch controls, and no level to hide them.
struct Controls : Stage {
  explicit Controls(glm::ivec2 size = {1280, 720}) : Stage({.screenSize = size}) {
    store::SetInt(keys::G, 2);
    store::SetFloat(keys::Sensitivity, 1);
    ShootingRange::AddBlock({0, -0.5F, 0}, {400, 1, 400});
    // The screen comes first because the player is built with it.
    Build([&] {
      screen = content::AddShootingScreen();
      player = content::AddPlayer(content::PlayerMode::Survival, screen);
    });
    Pass(2.1);
  }

  // value() throws when there is no point to tap, so a control's place is best taken while it is
  // in reach.
  static Vec2 At(Ref<Control> control) { return ui::TapPoint(*control).value(); }
  // Counts down from a full magazine of 30, so it holds only as long as the gun doesn't reload.
  int Fired() const { return 30 - player.weapons->CurrentGun().bulletsLeft; }
  // DeltaAngle keeps the result between -180 and 180, so a slight turn to the left reads as -1 and
  // not as 359.
  float Yaw() const { return DeltaAngle(0, player.look->object.EulerAngles().y); }

  content::ShootingScreen screen;
  content::Player player;
};

TEST(InputControl, ThreeFingersWalkLookAndFireAtOnceAtAnyResolution) {
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(2560, 1440)}) {
    Controls game(size);
    const Vec2 stick = game.At(game.screen.controls.stick);
    const Vec2 pad = game.At(game.screen.controls.lookPad);
    input::Push(TouchDown{1, stick});
    input::Push(TouchDown{2, pad});
    input::Push(TouchDown{3, game.At(game.screen.controls.fire)});
    game.Frames();
    EXPECT_NEAR(game.Yaw(), 0, 0.1);

    // Half-way out, the stick gives half the pace.
    input::Push(
        TouchMove{1, stick - Vec2(0, game.player.fpsPlayer->controls->StickReach() * 0.56F)});
    // A quarter of the screen's height is 180 pixels at 720 and 360 at 1440. Both must turn the
    // view by the same 30 degrees.
    input::Push(TouchMove{2, pad + Vec2(size.y / 4, 0)});
    game.Pass(1);
    EXPECT_NEAR(game.Yaw(), 30, 0.5);
    // The walk follows the turned view. 2.2 in one second is half the full pace of 4.4.
    EXPECT_TRUE(Near(game.player.object->Position(), Euler(0, 30, 0) * Vec3(0, 0, 2.2F), 0.15F));
    EXPECT_GE(game.Fired(), 10);
  }
}

TEST(InputControl, KeysAndMouseRestWhileTheControlsAreHiddenFadedOrCovered) {
  // Each entry blocks the controls in its own way when given true and undoes it when given false.
  const std::function<void(const content::ShootingScreen&, bool)> blocks[] = {
      [](auto& screen, bool on) { screen.controls.panel->SetActive(!on); },
      [](auto& screen, bool on) {
        // `screen` is an auto parameter, so the compiler needs the word template to read
        // Get<FadingGroup> as a template call.
        screen.controls.panel->template Get<FadingGroup>()->interactable = !on;
      },
      [](auto& screen, bool on) { screen.mp5Skin.root->SetActive(on); }};
  for (const auto& block : blocks) {
    Controls game;
    block(game.screen, true);
    // W is never released: it must do nothing while blocked, and move the player once the block is
    // gone without a new press.
    input::Push(KeyDown{Key::W});
    game.Pass(0.5);
    EXPECT_FALSE(Input::Get().CapturesMouse());
    EXPECT_TRUE(Near(game.player.object->Position(), {}, 0.05F));

    block(game.screen, false);
    game.Pass(0.5);
    input::Push(KeyDown{Key::MouseLeft});
    // Press and release reach the game in the same frame, and that must still give one shot.
    input::Push(KeyUp{Key::MouseLeft});
    game.Frames();
    EXPECT_TRUE(Input::Get().CapturesMouse());
    EXPECT_GT(game.player.object->Position().z, 1);
    EXPECT_EQ(game.Fired(), 1);
  }
}

TEST(InputControl, AFingerOnFireWhenTheControlsHideDoesNotStick) {
  Controls game;
  input::Push(TouchDown{1, game.At(game.screen.controls.fire)});
  game.Frames();
  game.screen.controls.panel->SetActive(false);
  game.Frames();
  // The finger lifts while the panel is hidden. If the button still counted as held when the panel
  // returns, the next second would add shots to the first one.
  input::Push(TouchUp{1, {}});
  game.Frames();
  game.screen.controls.panel->SetActive(true);
  game.Pass(1);
  EXPECT_EQ(game.Fired(), 1);
}

TEST(AutoFire, FiresOnlyWhileTheAimRestsOnADinosaurAndThePlayerIsInControl) {
  Controls game;
  Object& box = ShootingRange::AddBlock({0, 2, 20}, {9, 9, 1});
  // Taken now, while the panel is shown.
  const Vec2 toggle = game.At(game.screen.controls.autoFire);
  input::Push(TouchDown{1, toggle});
  input::Push(TouchUp{1, toggle});
  game.Pass(0.5);
  EXPECT_EQ(store::GetInt(keys::AutoFire), 1);
  EXPECT_FALSE(game.screen.controls.fire->object.ActiveSelf());
  // The box stands in the line of aim but has no dinosaur's tag yet, so the crosshair stays white.
  EXPECT_EQ(game.screen.crosshair->color, colors::White);

  box.tag = tags::AttackBody;
  // Now there is a target but no control, so still nothing may be fired.
  game.screen.controls.panel->SetActive(false);
  game.Pass(0.5);
  EXPECT_EQ(game.Fired(), 0);
  game.screen.controls.panel->SetActive(true);
  game.Pass(0.5);
  const int fired = game.Fired();
  EXPECT_GE(fired, 5);

  // Open sky keeps the mark, but draws no fire.
  box.SetActive(false);
  game.Pass(0.5);
  EXPECT_EQ(game.Fired(), fired);
  EXPECT_EQ(game.screen.crosshair->color, colors::Red);
  EXPECT_TRUE(WeaponBehavior::outlineShaderBool);
}

TEST(InputControl, ASprintTappedOnIsLitUntilTheThumbLeavesTheStick) {
  Controls game;
  const content::TouchControls& pads = game.screen.controls;
  input::Push(TouchDown{1, Controls::At(pads.sprint)});
  game.Frames();
  // The first finger has left the sprint button before the second pushes the stick, so the sprint
  // has to last without being held.
  input::Push(TouchUp{1, Controls::At(pads.sprint)});
  input::Push(TouchDown{2, Controls::At(pads.stick) - Vec2(0, 70)});
  game.Pass(0.5);
  EXPECT_TRUE(game.player.fpsPlayer->walker->sprintActive);
  EXPECT_TRUE(pads.sprintLamp->Enabled());
  input::Push(TouchUp{2, Controls::At(pads.stick)});
  game.Frames(3);
  EXPECT_FALSE(pads.sprintLamp->Enabled());
}

}  // namespace
}  // namespace fern
