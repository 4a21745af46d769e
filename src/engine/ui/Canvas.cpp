/*
 * Fits canvases to the screen and lines up the children of layouts. Fit scales a screen canvas
 * from its reference resolution, and Arrange places the active children along one axis. The two
 * functions in `ui` build an object with its canvas ready for use.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"

namespace fern {

Canvas::Canvas(Mode mode) : mode(mode), rectangle(object.Get<Rectangle>()) {}

void Canvas::Fit() {
  if (mode == Mode::World) return;
  const Vec2 pixels = screen::Size();
  const Vec2 ratio = pixels / glm::max(referenceResolution, Vec2(1));
  // `match` blends the two ratios: 0 follows the width, 1 the height. Without it the smaller one
  // wins, so ratios of 2 and 1.5 give 1.5 and the whole reference area fits.
  const float scale = match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match)
                            : std::min(ratio.x, ratio.y);
  rectangle->SetSizeDelta(pixels / scale);

  const Vec3 center{pixels / 2.0F, 0};
  if (object.Position() == center && object.Scale() == Vec3(scale)) return;
  const Vec3 above = object.Parent() ? object.Parent()->Scale() : Vec3(1);
  // Divides out the parent's scale, so the canvas ends up at `scale` overall. The floor avoids a
  // division by zero.
  object.SetLocalScale(scale / glm::max(above, Vec3(1e-4F)));
  object.SetPose(center, {});
}

void Layout::Arrange() {
  const int along = direction == Row ? 0 : 1;
  auto forEachItem = [&](auto visit) {
    for (Object* child : object.Children()) {
      if (!child->ActiveSelf()) continue;
      if (Ref<Rectangle> item = child->Get<Rectangle>()) visit(*item);
    }
  };
  // Each item adds a spacing, so one is taken off beforehand: items of 30 and 50 with a spacing of
  // 10 give 90. With no items the length is negative, hence the max below.
  float length = -spacing;
  forEachItem([&](const Rectangle& item) { length += item.Size()[along] + spacing; });

  Rectangle& own = ui::RectOf(object);
  if (fits) {
    Vec2 sizeDelta = own.SizeDelta();
    sizeDelta[along] = std::max(length, 0.0F) + 2 * padding[along];
    own.SetSizeDelta(sizeDelta);
  }

  // Read after the size is set above, so the area already reflects it.
  const Rect inner{own.LocalArea().min + padding, own.LocalArea().max - padding};
  const float start = inner.min[along] + (inner.Size()[along] - length) * align[along];
  float used = 0;
  forEachItem([&](Rectangle& item) {
    const Vec2 size = item.Size();
    Vec2 corner = inner.min + (inner.Size() - size) * align;
    // A column fills from the far end, so the first child gets the highest y. In the example
    // above, the items of 30 and 50 sit at 60 and 0 from the start.
    corner[along] = start + (direction == Row ? used : length - used - size.y);
    used += size[along] + spacing;
    const Vec3 position{corner + size * item.Pivot(), 0};
    if (item.object.LocalPosition() != position) item.object.SetLocalPosition(position);
  });
}

Object& ui::NewCanvas(std::string_view name, int sortOrder, Ref<Object> parent) {
  Object& root = parent ? parent->AddChild(name) : NewObject(name);
  // Added first, since the Canvas constructor looks it up.
  root.Add<Rectangle>();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.Fit();
  return root;
}

Object& ui::NewWorldCanvas(Object& parent, std::string_view name, Vec3 position, Vec2 size,
                           float unitsPerMetre) {
  Object& root = Node(parent, name, Sized(size.x, size.y));
  root.SetLocalPosition(position);
  // With 100 units per metre the scale is 0.01, so a width of 200 spans 2 metres if the parent is
  // not scaled.
  root.SetLocalScale(1 / unitsPerMetre);
  root.Add<Canvas>(Canvas::Mode::World);
  root.Add<FlatRenderer>().paint = [&root](Painter& painter) {
    Interface::PaintWorldCanvas(painter, root);
  };
  return root;
}

}  // namespace fern
