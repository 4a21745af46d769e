#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Rectangle.h"

namespace fern {

// A finger, or the mouse, in pixels from the top left. Rectangle::FromTouch gives its place in
// canvas units.
struct Pointer {
  int id = 0;
  Vec2 position;
  // Since the last event.
  Vec2 delta;
  // Where it came down.
  Vec2 start;
};

// Takes the touches that land in its rectangle, or on a blocking graphic below it. A touch belongs
// to the control it first landed on until it lifts, except that a scroll view takes over a drag
// from a button inside it.
class Control : public Component {
 public:
  bool interactable = true;
  // Takes touches this far outside its rectangle too.
  float touchMargin = 0;

  // Live and interactable, as are the fading groups above it.
  bool IsUsable() const;
  bool Covers(Vec2 pixel) const;

  // The interface calls these. A press is always followed by a release or a cancel.
  virtual void Press(const Pointer& /*pointer*/) {}
  virtual void Drag(const Pointer& /*pointer*/) {}
  virtual void Release(const Pointer& /*pointer*/, bool /*inside*/) {}
  virtual void Cancel(const Pointer& pointer) { Release(pointer, false); }
  // Whether a drag that starts on it is its own, rather than a scroll view's.
  virtual bool KeepsDrags() const { return true; }
  // Scales and dims it and everything below it, when drawn.
  virtual float FeedbackScale() const { return 1; }
  virtual float FeedbackBrightness() const { return 1; }
};

// Raw touches, for sticks, pads and buttons that are held. Several fingers can be on one at once.
// `onUp` also comes when the area is hidden or the window loses focus.
class PointerArea : public Control {
 public:
  Event<const Pointer&> onDown;
  Event<const Pointer&> onDrag;
  Event<const Pointer&> onUp;
  // Whether it shrinks a little while held, as a button does.
  bool pressFeedback = false;

  bool IsHeld() const { return fingers > 0; }

  void Press(const Pointer& pointer) override;
  void Drag(const Pointer& pointer) override { onDrag(pointer); }
  void Release(const Pointer& pointer, bool inside) override;
  float FeedbackScale() const override;

 private:
  int fingers = 0;
};

}  // namespace fern
