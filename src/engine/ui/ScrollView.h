#pragma once

#include "engine/ui/Slider.h"

namespace fern {

// Moves `content`, a child, within its own rectangle: by drag, inertia, wheel and scrollbars. Add
// a Mask to cut the content to the view.
class ScrollView : public Control {
 public:
  enum class Movement { Unrestricted, Elastic };

  Ref<Rectangle> content;
  bool horizontal = true;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  // The share of its speed that is left after a second.
  float decelerationRate = 0.135F;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  // A turn of the wheel counts as a short drag.
  Event<> onBeginDrag;
  Event<> onEndDrag;

  // In 0..1, from the left and from the bottom.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity = {}; }

  // The interface calls these.
  void Advance(float delta);
  void Wheel(float notches);
  // Whether a finger that has moved by `travel` means to scroll this view.
  bool Follows(Vec2 travel) const;

  void OnDisable() override { StopMovement(); }
  void Press(const Pointer& pointer) override;
  void Drag(const Pointer& pointer) override;
  void Release(const Pointer& pointer, bool inside) override;
  bool KeepsDrags() const override { return false; }

 private:
  Rect Limits() const;
  Vec2 Axes() const { return {horizontal, vertical}; }
  void Coast(float delta);
  void SyncScrollbar(Ref<Scrollbar> scrollbar, int along);

  Vec2 velocity;
  Vec2 lastPosition;
  // Where the content would be if it followed the finger past its limits.
  Vec2 pulledTo;
  Vec2 syncedValue;
  int draggedBy = -1;
};

}  // namespace fern
