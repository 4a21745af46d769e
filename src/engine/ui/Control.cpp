/*
 * Decides whether a control may be used and whether a pixel lands on it, and tracks presses for
 * areas, buttons and toggles. Presses and releases change small pieces of state, which the
 * feedback methods turn into a scale and a brightness for painting. A button clicks on a release
 * inside, and a toggle flips itself within that click.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace fern {
namespace {

constexpr float PressedScale = 0.94F;

}  // namespace

bool Control::IsUsable() const {
  if (!IsLive() || !interactable) return false;
  // Starts at the control's own object, so a fading group beside it counts too.
  for (Ref<Object> at = object; at; at = at->Parent()) {
    const Ref<FadingGroup> group = at->Get<FadingGroup>();
    if (group && group->IsLive() && !group->interactable) return false;
  }
  return true;
}

bool Control::Covers(Vec2 pixel) const {
  const Rectangle& rectangle = ui::RectOf(object);
  return rectangle.LocalArea().Grown(touchMargin).Contains(rectangle.FromTouch(pixel));
}

void PointerArea::Press(const Pointer& pointer) {
  ++fingers;
  onDown(pointer);
}

void PointerArea::Release(const Pointer& pointer, bool /*inside*/) {
  --fingers;
  onUp(pointer);
}

float PointerArea::FeedbackScale() const { return pressFeedback && IsHeld() ? PressedScale : 1; }

void Button::Press(const Pointer& /*pointer*/) { pressed = true; }

void Button::Drag(const Pointer& pointer) { pressed = Covers(pointer.position); }

void Button::Release(const Pointer& /*pointer*/, bool inside) {
  pressed = false;
  if (inside) Click();
}

float Button::FeedbackScale() const { return feedback && pressed ? PressedScale : 1; }

float Button::FeedbackBrightness() const {
  if (!feedback) return 1;
  if (!interactable) return 0.6F;
  return pressed ? 0.88F : 1;
}

void Toggle::SetOn(bool value) {
  // Stored before `onChange`, so listeners read the new state. Setting the same value again
  // refreshes the display but tells nobody.
  const bool changed = std::exchange(on, value) != value;
  Show();
  if (changed) onChange(on);
}

void Toggle::Click() {
  SetOn(!on);
  Button::Click();
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

}  // namespace fern
