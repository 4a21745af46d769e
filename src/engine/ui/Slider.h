#pragma once

#include "engine/ui/Control.h"

namespace fern {

// A value along a horizontal track. Switched off, it is a gauge that takes no touches.
class Slider : public Control {
 public:
  // Also when set by code, if that changes it.
  Event<float> onChange;
  // Anchored by the value within their parents; either may be empty.
  Ref<Rectangle> fill;
  Ref<Rectangle> handle;

  float Value() const { return value; }
  // Held within the range.
  void SetValue(float newValue);
  float Min() const { return min; }
  void SetRange(float newMin, float newMax);

  void OnEnable() override { Show(); }
  void Press(const Pointer& pointer) override { Drag(pointer); }
  void Drag(const Pointer& pointer) override;

 private:
  void Show();

  float value = 0;
  float min = 0;
  float max = 1;
};

// A position in 0..1, from the left or from the bottom. A scroll view that names it follows it, and
// it the view, even while it is hidden.
class Scrollbar : public Control {
 public:
  // Also when set by code, if that changes it.
  Event<float> onChange;
  bool vertical = false;
  Ref<Rectangle> handle;

  float Value() const { return value; }
  void SetValue(float newValue);
  // The share of the track that the handle covers.
  void SetHandleSize(float share);

  void OnEnable() override { Show(); }
  void Press(const Pointer& pointer) override { Drag(pointer); }
  void Drag(const Pointer& pointer) override;

 private:
  void Show();

  float value = 0;
  float handleSize = 0.2F;
};

}  // namespace fern
