/*
 * Pushes raw events and checks what the input state shows frame by frame. Events queue up until
 * the next frame, which may spread them over several frames so that no press or release is lost.
 * The mouse takes part as a touch while it is free and as plain keys while it is captured.
 */
#include "engine/input/Input.h"
#include "support/Stage.h"

namespace fern {
namespace {

using namespace events;

TEST(Input, ShowsEveryStepOfTapsThatFallWithinOneFrame) {
  Stage stage;
  for (const InputEvent& event :
       std::vector<InputEvent>{TouchDown{4, {10, 10}}, TouchMove{4, {15, 10}}, TouchUp{4, {18, 12}},
                               TouchDown{4, {90, 90}}}) {
    input::Push(event);
  }
  // The four events take three frames: the press, then the move and release merged into one step
  // of (18, 12) - (10, 10) = (8, 2), then the second press. The jump to the new press is not a
  // movement, so its delta is 0.
  stage.Frames();
  EXPECT_TRUE(input::PointerPressed());
  EXPECT_EQ(input::PointerPosition(), Vec2(10, 10));
  stage.Frames();
  EXPECT_TRUE(input::PointerReleased());
  EXPECT_EQ(input::Touches()[0].delta, Vec2(8, 2));
  stage.Frames();
  ASSERT_EQ(input::Touches().size(), 1U);
  EXPECT_TRUE(input::PointerPressed());
  EXPECT_EQ(input::Touches()[0].delta, Vec2(0));
}

TEST(Input, AKeyIsPressedOnceHoweverBrieflyOrLongItIsHeld) {
  Stage stage;
  input::Push(KeyDown{*KeyNamed("r")});
  input::Push(KeyUp{Key::R});
  input::Push(KeyDown{*KeyNamed("Backspace")});
  stage.Frames();
  EXPECT_TRUE(input::Pressed(Key::R));
  EXPECT_FALSE(input::Held(Key::R));
  // A second KeyDown with no KeyUp between is a key repeat: it types again but is not a new press.
  input::Push(KeyDown{Key::Backspace});
  stage.Frames();
  EXPECT_FALSE(input::Pressed(Key::Backspace));
  EXPECT_TRUE(input::Typed(Key::Backspace));
  EXPECT_FALSE(KeyNamed("Hyper"));
}

TEST(Input, TheMouseTouchesOnlyWhileItIsFree) {
  Stage stage;
  input::Push(MouseMove{{40, 50}, {1, 1}});
  input::Push(KeyDown{Key::MouseLeft});
  stage.Frames();
  ASSERT_EQ(input::Touches().size(), 1U);
  EXPECT_EQ(input::Touches()[0].position, Vec2(40, 50));

  input::WishMouseCapture();
  stage.Frames();
  // Capturing the mouse cancels the touch that its held button had begun.
  EXPECT_EQ(input::Touches()[0].phase, TouchPhase::Canceled);

  // The wish holds for one frame only and must be repeated; the frame below without it sets the
  // mouse free.
  input::WishMouseCapture();
  input::Push(KeyUp{Key::MouseLeft});
  input::Push(KeyDown{Key::MouseLeft});
  stage.Frames();
  EXPECT_TRUE(input::Touches().empty());
  EXPECT_TRUE(input::Pressed(Key::MouseLeft));

  stage.Frames();
  EXPECT_FALSE(input::MouseCaptured());
}

TEST(Input, LosingFocusLetsGoOfEverything) {
  Stage stage;
  input::Push(TouchDown{1, {5, 5}});
  input::Push(KeyDown{Key::W});
  input::Push(Focus{false});
  // The first frame shows the touch beginning and the second its cancelling. No KeyUp comes for W,
  // so the loss of focus has to release it.
  stage.Frames(2);
  EXPECT_EQ(input::Touches()[0].phase, TouchPhase::Canceled);
  EXPECT_FALSE(input::Held(Key::W));
  input::WishMouseCapture();
  EXPECT_FALSE(Input::Get().CapturesMouse());
}

}  // namespace
}  // namespace fern
