#pragma once

#include <string_view>

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace fern {

// Where a rectangle lies in its parent's.
struct Placement {
  // Fractions of the parent. Anchors that lie apart stretch the rectangle with it.
  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  // The fraction of the rectangle that the object's position marks, and that it turns about.
  Vec2 pivot{0.5F};
  // Of the pivot, from the anchors.
  Vec2 position;
  // Added to the span of the anchors: with both on one point, the size.
  Vec2 sizeDelta;
};

// Gives an object an area in the interface, where x runs right and y runs UP. The object's local
// position is that of the pivot, from the parent's pivot, so it can be moved, scaled and turned
// about z like any other object. Its world position is its place on the screen (Screen.h).
class Rectangle : public Component {
 public:
  explicit Rectangle(const Placement& placement = {});

  Placement GetPlacement() const;
  void SetPlacement(const Placement& placement);

  Vec2 AnchoredPosition() const { return Vec2(object.LocalPosition()) - anchorPoint; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return placed.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Pivot() const { return placed.pivot; }
  // These two keep the anchored position and the size delta.
  void SetPivot(Vec2 pivot);
  void SetAnchors(Vec2 min, Vec2 max);

  // Before the object's own scale.
  Vec2 Size() const { return size; }
  // Around the pivot.
  Rect LocalArea() const { return {-placed.pivot * size, (1.0F - placed.pivot) * size}; }
  // The upright box around it.
  Rect ScreenArea() const;
  // From a touch's pixels into the space of LocalArea.
  Vec2 FromTouch(Vec2 pixel) const;

 private:
  void Apply(const Rect& parentArea, Vec2 position);

  Placement placed;
  Vec2 anchorPoint;
  Vec2 size;
};

namespace ui {

inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5F, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5F};
inline const Vec2 Center{0.5F, 0.5F};
inline const Vec2 Right{1, 0.5F};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5F, 0};
inline const Vec2 BottomRight{1, 0};

// Anchor and pivot on the same spot: At(TopRight, {-20, -20}, {64, 64}) keeps 20 from both edges.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {anchor, anchor, anchor, position, size};
}
// As At, but `position` is that of the centre, about which it then scales and turns.
inline Placement Around(Vec2 anchor, Vec2 position, Vec2 size) {
  return {anchor, anchor, Center, position, size};
}
// In the middle, or wherever a Layout puts it.
inline Placement Sized(float width, float height) { return At(Center, {}, {width, height}); }
// The whole parent, less a margin.
inline Placement Stretch(float left, float bottom, float right, float top) {
  return {BottomLeft, TopRight, Center, Vec2(left - right, bottom - top) / 2.0F,
          -Vec2(left + right, bottom + top)};
}
inline Placement Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }

// Touches count from the top of the screen and all else from its bottom; this turns either into the
// other.
inline Vec2 Flipped(Vec2 pixel) { return {pixel.x, screen::Size().y - pixel.y}; }

// A child object with a rectangle. Later children are drawn over earlier ones.
Object& Node(Ref<Object> parent, std::string_view name, const Placement& placement = Stretch());
// Throws if the object has none.
Rectangle& RectOf(Ref<Object> object);

}  // namespace ui
}  // namespace fern
