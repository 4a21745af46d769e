/*
 * Works out a rectangle's size and position from its anchors, pivot and size delta, and converts
 * touches into its space. A new placement is applied to the object first and then down through
 * child rectangles, whose anchors are fractions of this one. The object's local position holds the
 * current anchored position; `placed.position` may be out of date.
 */
#include "engine/ui/Rectangle.h"

#include <limits>

namespace fern {
namespace {

Rect ParentArea(const Object& object) {
  const Ref<Object> parent = object.Parent();
  const Ref<Rectangle> above = parent ? parent->Get<Rectangle>() : nullptr;
  // Without a rectangle above, the anchors all fall on the parent's origin, and the size is just
  // the size delta.
  return above ? above->LocalArea() : Rect{};
}

}  // namespace

Rectangle::Rectangle(const Placement& placement) { SetPlacement(placement); }

Placement Rectangle::GetPlacement() const {
  Placement now = placed;
  now.position = AnchoredPosition();
  return now;
}

void Rectangle::SetPlacement(const Placement& placement) {
  placed = placement;
  Apply(ParentArea(object), placement.position);
}

void Rectangle::SetAnchoredPosition(Vec2 position) {
  object.SetLocalPosition({anchorPoint + position, object.LocalPosition().z});
}

void Rectangle::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(placed.sizeDelta, sizeDelta) != sizeDelta) SetPlacement(GetPlacement());
}

void Rectangle::SetPivot(Vec2 pivot) {
  if (std::exchange(placed.pivot, pivot) != pivot) SetPlacement(GetPlacement());
}

void Rectangle::SetAnchors(Vec2 min, Vec2 max) {
  placed.anchorMin = min;
  placed.anchorMax = max;
  SetPlacement(GetPlacement());
}

void Rectangle::Apply(const Rect& parentArea, Vec2 position) {
  const Rect anchors{parentArea.At(placed.anchorMin), parentArea.At(placed.anchorMax)};
  // In a parent 200 wide with a centred pivot, anchors 0 and 1 span -100 to 100. A pivot of 0.5
  // puts this at 0, and a size delta of -40 makes the width 160.
  anchorPoint = anchors.At(placed.pivot);
  size = anchors.Size() + placed.sizeDelta;
  SetAnchoredPosition(position);
  for (Object* child : object.Children()) {
    if (Ref<Rectangle> below = child->Get<Rectangle>()) {
      // The anchored position is read before the child's `anchorPoint` changes, so the child keeps
      // its offset while its anchors move.
      below->Apply(LocalArea(), below->AnchoredPosition());
    }
  }
}

Rect Rectangle::ScreenArea() const {
  constexpr float Far = std::numeric_limits<float>::max();
  // Starts inside out, so the first corner sets both bounds.
  Rect box{Vec2(Far), Vec2(-Far)};
  for (const Vec2& corner : {ui::BottomLeft, ui::BottomRight, ui::TopLeft, ui::TopRight}) {
    const Vec2 pixel = object.TransformPoint({LocalArea().At(corner), 0});
    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  }
  return box;
}

Vec2 Rectangle::FromTouch(Vec2 pixel) const {
  const Mat4& matrix = object.Matrix();
  const glm::mat2 flat(matrix);
  // Scaled to nothing, it is far from every pixel.
  if (glm::determinant(flat) == 0) return Vec2(1e9F);
  return glm::inverse(flat) * (ui::Flipped(pixel) - Vec2(matrix[3]));
}

Object& ui::Node(Ref<Object> parent, std::string_view name, const Placement& placement) {
  Object& node = parent->AddChild(name);
  node.Add<Rectangle>(placement);
  return node;
}

Rectangle& ui::RectOf(Ref<Object> object) { return *object->Get<Rectangle>(); }

}  // namespace fern
