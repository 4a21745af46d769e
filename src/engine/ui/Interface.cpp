/*
 * Routes each frame's touches, wheel and keys to the controls, and settles the layout at the
 * frame's end. A touch that lands on the interface becomes a grip, which ties its id to a control
 * until it lifts; later phases look up the grip instead of choosing a control by position again. A
 * scroll view can take a grip over from a control that doesn't keep its drags. Keys go to the
 * selected text entry while it is being edited.
 */
#include "engine/ui/Interface.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Walk.h"

namespace fern {
namespace {

// How far a finger may wander in a tap, as a share of the screen's height.
constexpr float TapSlack = 0.017F;

Pointer PointerOf(const Touch& touch) {
  return {touch.id, touch.position, touch.delta, touch.start};
}

template <class T>
T* LiveAbove(Ref<Object> from) {
  for (Ref<Object> at = from; at; at = at->Parent()) {
    if (T* found = ui::Live<T>(*at)) return found;
  }
  return nullptr;
}

// A control is judged by `Covers`, touch margin included, and its graphic isn't asked. Without a
// control, only a blocking graphic catches, strictly within its rectangle.
bool Catches(const ui::Landing& landing, Vec2 pixel) {
  if (landing.control) return landing.control->Covers(pixel);
  const Rectangle& rectangle = landing.rectangle;
  return landing.graphic && landing.graphic->blocksTouches &&
         rectangle.LocalArea().Contains(rectangle.FromTouch(pixel));
}

void PressEscapeButton() {
  const std::vector<ui::VisibleButton> buttons = ui::VisibleButtons();
  const auto front = std::find_if(buttons.rbegin(), buttons.rend(), [](const auto& shown) {
    return shown.button->onEscape && ui::TapPoint(*shown.button);
  });
  if (front != buttons.rend()) front->button->Click();
}

void TurnWheel() {
  auto* view = LiveAbove<ScrollView>(Interface::HitAt(input::PointerPosition()).object);
  if (view && view->IsUsable()) view->Wheel(input::Wheel());
}

void Edit(TextEntry& entry) {
  input::WishTextEntry();
  if (input::Typed(Key::Backspace)) entry.Erase();
  entry.Type(input::TypedText());
  // Comes after the typed text, so characters from the same frame as Return still reach the entry.
  if (input::Pressed(Key::Return) || input::Pressed(Key::Escape)) entry.EndEdit();
}

}  // namespace

Interface::Hit Interface::HitAt(Vec2 pixel) {
  Ref<Object> front;
  const auto catches = [pixel](const ui::Landing& landing) { return Catches(landing, pixel); };
  if (Rectangle* rectangle = ui::FrontmostAt(pixel, catches)) front = rectangle->object;
  // The control may sit above the object hit: a blocking picture inside a button presses the
  // button.
  return {front, LiveAbove<Control>(front)};
}

void Interface::DispatchEvents() {
  // Lifted grips stay until the next dispatch, so `Holds` is still true for a touch in the frame
  // it ends.
  std::erase_if(grips, [](const Grip& grip) { return grip.lifted; });
  for (const Touch& touch : input::Touches()) {
    Guarded([&] {
      if (touch.phase == TouchPhase::Began) return Begin(touch);
      const auto grip = std::ranges::find(grips, touch.id, &Grip::id);
      if (grip != grips.end()) Continue(*grip, touch);
    });
  }
  Guarded([this] { DispatchKeys(); });
}

void Interface::Begin(const Touch& touch) {
  const Hit hit = HitAt(touch.position);
  const bool usable = hit.control && hit.control->IsUsable();
  // Comes before the early return, so a touch on nothing at all also ends the text entry being
  // edited.
  Select(usable ? &hit.control->object : nullptr);
  if (!hit.object) return;
  // Kept even when no usable control was hit, so `Holds` still counts the touch as the
  // interface's. `pressed` then stays false, and no release or cancel is sent.
  grips.push_back({.id = touch.id, .control = hit.control, .pressed = usable});
  if (usable) hit.control->Press(PointerOf(touch));
}

void Interface::Continue(Grip& grip, const Touch& touch) {
  grip.lifted = touch.IsOver();
  if (!grip.control) return;
  const Pointer pointer = PointerOf(touch);
  // A control that becomes unusable in mid-press is cancelled once, as the exchange clears
  // `pressed`. Drag and release are then skipped, unless a scroll view takes the grip.
  const bool lost = touch.phase == TouchPhase::Canceled || !grip.control->IsUsable();
  if (lost && std::exchange(grip.pressed, false)) grip.control->Cancel(pointer);

  if (touch.delta != Vec2(0) && touch.phase != TouchPhase::Canceled) {
    OfferToScrollView(grip, pointer);
    if (grip.pressed) grip.control->Drag(pointer);
  }
  // A panel that has opened over a pressed button also keeps it from clicking.
  if (grip.lifted && grip.pressed) {
    grip.control->Release(pointer, HitAt(touch.position).control == grip.control);
  }
}

void Interface::OfferToScrollView(Grip& grip, const Pointer& pointer) {
  const Vec2 travel = pointer.position - pointer.start;
  // On a screen 720 pixels high this is about 12 pixels, measured from where the touch came down.
  const float slack = TapSlack * screen::Size().y;
  if (grip.control->KeepsDrags() || glm::length(travel) < slack) return;
  auto* view = LiveAbove<ScrollView>(grip.control->object);
  // The search starts at the control's own object, so it can find the view that already has the
  // grip. Taking over again would cancel its drag.
  if (!view || view == grip.control.Get() || !view->IsUsable() || !view->Follows(travel)) return;
  // Cancelled before the grip changes hands, so the old control gets the end of its press and the
  // lift goes to the view.
  if (grip.pressed) grip.control->Cancel(pointer);
  grip.control = view;
  grip.pressed = true;
  view->Press(pointer);
}

void Interface::DispatchKeys() const {
  if (input::Wheel() != 0 && !input::MouseCaptured()) TurnWheel();
  // While an entry is being edited, Escape belongs to it and presses no button.
  if (Ref<TextEntry> entry = Typing()) {
    Edit(*entry);
  } else if (input::Pressed(Key::Escape)) {
    PressEscapeButton();
  }
}

void Interface::Select(Ref<Object> object) {
  if (Ref<TextEntry> entry = Typing(); entry && object != selected) entry->EndEdit();
  selected = object;
}

Ref<TextEntry> Interface::Typing() const {
  const Ref<TextEntry> entry = selected ? selected->Get<TextEntry>() : nullptr;
  return entry && entry->IsEditing() ? entry : nullptr;
}

bool Interface::Holds(int touchId) const {
  return std::ranges::find(grips, touchId, &Grip::id) != grips.end();
}

void Interface::Settle() {
  // The order matters: canvases set the size that stretched rectangles follow, layouts may then
  // resize content, and scroll views work out their limits from the result.
  ForEachLive<Canvas>([](Canvas& canvas) { canvas.Fit(); });
  // Backwards, so that a row has fitted itself before the column around it is lined up.
  const auto layouts = ComponentsOf(typeid(Layout));
  std::for_each(layouts.rbegin(), layouts.rend(), [](Component* layout) {
    if (layout->IsLive()) Guarded([&] { static_cast<Layout*>(layout)->Arrange(); }, layout);
  });
  ForEachLive<ScrollView>([](ScrollView& view) { view.Advance(time::RealDelta()); });
}

}  // namespace fern
