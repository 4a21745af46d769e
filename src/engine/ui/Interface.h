#pragma once

#include <vector>

#include "engine/core/Current.h"
#include "engine/ui/Control.h"

namespace fern {

class Painter;
class TextEntry;
struct Touch;

// Hands touches and keys to the controls, and keeps the layout up to date. The game uses it through
// Ui.h.
class Interface : public Current<Interface> {
 public:
  // What a touch would land on, and the control that answers for that.
  struct Hit {
    Ref<Object> object;
    Ref<Control> control;
  };
  static Hit HitAt(Vec2 pixel);

  // At the start of a frame.
  void DispatchEvents();
  // At its end.
  static void Settle();
  // The screen's canvases; the cameras draw the world's.
  static void Paint(Painter& painter);
  // A world canvas's tree, about its place.
  static void PaintWorldCanvas(Painter& painter, const Object& canvas);

  bool Holds(int touchId) const;

  Ref<Object> selected;

 private:
  // A touch that landed on the interface.
  struct Grip {
    int id = 0;
    Ref<Control> control;
    // Whether the control is waiting for its release.
    bool pressed = false;
    bool lifted = false;
  };

  void Begin(const Touch& touch);
  static void Continue(Grip& grip, const Touch& touch);
  static void OfferToScrollView(Grip& grip, const Pointer& pointer);
  void DispatchKeys() const;
  void Select(Ref<Object> object);
  Ref<TextEntry> Typing() const;

  std::vector<Grip> grips;
};

}  // namespace fern
