/*
 * Gathers touches through callbacks, reads keys, wheel and mouse on demand, and answers from both
 * together. Held, Pressed, Move and Look give nothing while IsActing is false, although touches
 * are still recorded. Touch presses and drags last until OnLateFrame clears them, so readers must
 * ask earlier in the frame; finger counts and the stick's push carry over.
 */
#include "kit/InputControl.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"

namespace fern {
namespace {

constexpr float DegreesPerScreenHeight = 120;
constexpr float DegreesPerMouseCount = 0.1F;
constexpr float StickDeadZone = 0.12F;
// The share of the stick's width that the knob travels from the centre.
constexpr float StickTravel = 0.36F;

constexpr std::pair<Action, Key> KeyBindings[] = {
    {Action::Fire, Key::MouseLeft}, {Action::Zoom, Key::MouseRight}, {Action::Reload, Key::R},
    {Action::Sprint, Key::Shift},   {Action::Jump, Key::Space},      {Action::Crouch, Key::C}};

bool AnyKey(Action action, bool (*test)(Key)) {
  // A free mouse is a finger, and fires only by the button it presses.
  if (action == Action::Fire && !input::MouseCaptured()) return false;
  return std::ranges::any_of(KeyBindings, [&](const auto& binding) {
    return binding.first == action && test(binding.second);
  });
}

bool WheelTurnedTo(Action action) {
  return (action == Action::NextWeapon && input::Wheel() < 0) ||
         (action == Action::PreviousWeapon && input::Wheel() > 0);
}

float KeyAxis(Key less, Key more) {
  return static_cast<float>(input::Held(more)) - static_cast<float>(input::Held(less));
}

// Shorter vectors keep their length, so a half push stays a half push, and a zero vector is
// divided by 1.
Vec2 AtMostOne(Vec2 v) { return v / std::max(glm::length(v), 1.0F); }

}  // namespace

void InputControl::OnCreate() {
  const Ref self(this);
  if (lookPad) lookPad->onDrag.Add([self](const Pointer& pointer) { self->Drag(pointer); });
  if (!stick) return;
  const auto follow = [self](const Pointer& pointer) {
    const Vec2 center = ui::RectOf(self->stick->object).ScreenArea().Center();
    self->PushStick(AtMostOne((ui::Flipped(pointer.position) - center) / self->StickReach()));
  };
  stick->onDown.Add(follow);
  stick->onDrag.Add(follow);
  stick->onUp.Add([self](const Pointer&) { self->PushStick({}); });
}

void InputControl::Attach(Action action, PointerArea& area) {
  const Ref self(this);
  area.onDown.Add([=](const Pointer&) { self->Set(action, true); });
  area.onUp.Add([=](const Pointer&) { self->Set(action, false); });
  if (action == Action::Fire) area.onDrag.Add([=](const Pointer& pointer) { self->Drag(pointer); });
}

void InputControl::Set(Action action, bool down) {
  TouchButton& button = buttons.at(static_cast<size_t>(action));
  // Fingers are counted because an action can have several areas: with two down, lifting one
  // leaves it held. The floor of 0 keeps a stray release from swallowing the next press.
  button.fingers = std::max(button.fingers + (down ? 1 : -1), 0);
  button.pressed |= down;
}

void InputControl::Drag(const Pointer& pointer) { dragged += pointer.delta; }

void InputControl::PushStick(Vec2 push) {
  const float length = glm::length(push);
  // Rescaled so that movement starts from 0 at the edge of the dead zone instead of jumping to
  // 0.12: a length of 0.56 gives 0.44 / 0.88 = 0.5.
  stickPush =
      length > StickDeadZone ? push / length * InverseLerp(StickDeadZone, 1, length) : Vec2();
  if (!stickKnob) return;
  const float travel = ui::RectOf(stick->object).Size().x * StickTravel;
  // The knob follows the raw push, so it moves inside the dead zone too.
  ui::RectOf(stickKnob).SetAnchoredPosition(push * travel);
}

bool InputControl::IsActing() const {
  // The tap test runs once a frame, at the first question, and its result is reused. The lock is
  // read at every call and so takes effect at once.
  if (actingAsOf != time::Frame()) {
    actingAsOf = time::Frame();
    acting = !lookPad || ui::TapPoint(*lookPad).has_value();
  }
  return acting && !locked;
}

// A click that is over before the frame begins still counts as held for that frame.
bool InputControl::Held(Action action) const {
  const bool down =
      buttons.at(static_cast<size_t>(action)).fingers > 0 || AnyKey(action, input::Held);
  return (down && IsActing()) || Pressed(action);
}

bool InputControl::Pressed(Action action) const {
  const bool pressed = buttons.at(static_cast<size_t>(action)).pressed ||
                       AnyKey(action, input::Pressed) || WheelTurnedTo(action);
  return pressed && IsActing();
}

void InputControl::Switch(Action action, bool& state) const {
  // A key press turns the state on, while a tap flips it.
  if (Pressed(action)) state = AnyKey(action, input::Pressed) || !state;
  // Not gated by IsActing, so a key let go while the controls are covered still ends the state.
  if (AnyKey(action, input::Released) && !AnyKey(action, input::Held)) state = false;
}

Vec2 InputControl::Move() const {
  if (!IsActing()) return {};
  // Limited after adding, so that W with D, 1.41 long, or keys on top of the stick are no faster
  // than one full push.
  return AtMostOne(stickPush + Vec2(KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W)));
}

Vec2 InputControl::Look() const {
  if (!IsActing()) return {};
  const Vec2 mouse = input::MouseCaptured() ? input::MouseDelta() : Vec2();
  return (dragged * DegreesPerPixel() + mouse * DegreesPerMouseCount * lookScale) * Vec2(1, -1);
}

float InputControl::DegreesPerPixel() const {
  // On a screen 1080 pixels high, 9 pixels turn the view by 1 degree at a lookScale of 1.
  return DegreesPerScreenHeight / static_cast<float>(screen::Size().y) * lookScale;
}

float InputControl::StickReach() const {
  return ui::RectOf(stick->object).ScreenArea().Size().x * StickTravel;
}

void InputControl::OnLateFrame() {
  // Cleared before the test below, so that a press or drag made while the controls are blocked
  // does not act later.
  for (TouchButton& button : buttons) button.pressed = false;
  dragged = {};
  if (!IsActing()) return;
  input::WishMouseCapture();
  if (autoFireToggle && input::Pressed(Key::F)) autoFireToggle->Click();
}

}  // namespace fern
