/*
 * Turns touches into values and values into anchors, for sliders and scrollbars alike. Press and
 * drag map the pixel to a fraction of the track, and SetValue clamps the result, stores it, moves
 * the parts and only then raises onChange. A value that does not change stops there, so two
 * parties that set each other come to rest.
 */
#include "engine/ui/Slider.h"

namespace fern {
namespace {

// Where the pixel lies in the area that the handle travels in, or else in the control's own.
Vec2 FractionOfTrack(const Control& control, Ref<Rectangle> handle, Vec2 pixel) {
  const Rectangle& track = ui::RectOf(handle ? handle->object.Parent() : Ref(control.object));
  // The divisor is at least 1 on each axis, so a track without size does not divide by zero.
  return (track.FromTouch(pixel) - track.LocalArea().min) / glm::max(track.Size(), Vec2(1));
}

void Span(Ref<Rectangle> part, int along, float from, float to) {
  if (!part) return;
  Placement placement = part->GetPlacement();
  placement.anchorMin[along] = from;
  placement.anchorMax[along] = to;
  part->SetPlacement(placement);
}

}  // namespace

void Slider::SetValue(float newValue) {
  // Written as a comparison so that a NaN fails it and becomes `min`.
  newValue = newValue > min ? std::min(newValue, max) : min;
  if (std::exchange(value, newValue) == newValue) return;
  Show();
  onChange(value);
}

void Slider::SetRange(float newMin, float newMax) {
  min = newMin;
  max = std::max(newMin, newMax);
  SetValue(value);
  // SetValue shows nothing if the value stays, yet its share moves with the range: 5 lies at 0.5
  // in 0..10 and at 0.25 in 0..20.
  Show();
}

void Slider::Drag(const Pointer& pointer) {
  SetValue(Lerp(min, max, FractionOfTrack(*this, handle, pointer.position).x));
}

void Slider::Show() {
  const float share = InverseLerp(min, max, value);
  Span(fill, 0, 0, share);
  Span(handle, 0, share, share);
}

void Scrollbar::SetValue(float newValue) {
  newValue = newValue > 0 ? std::min(newValue, 1.0F) : 0;
  if (std::exchange(value, newValue) == newValue) return;
  Show();
  onChange(value);
}

void Scrollbar::SetHandleSize(float share) {
  share = std::clamp(share, 0.1F, 1.0F);
  if (std::exchange(handleSize, share) != share) Show();
}

void Scrollbar::Drag(const Pointer& pointer) {
  const float at = FractionOfTrack(*this, handle, pointer.position)[vertical ? 1 : 0];
  // The finger holds the handle's middle: with a size of 0.2, a touch at 0.1 gives 0 and one at
  // 0.9 gives 1.
  SetValue(InverseLerp(handleSize / 2, 1 - handleSize / 2, at));
}

void Scrollbar::Show() {
  const float from = value * (1 - handleSize);
  Span(handle, vertical ? 1 : 0, from, from + handleSize);
}

}  // namespace fern
