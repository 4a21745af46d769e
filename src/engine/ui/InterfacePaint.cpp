/*
 * Paints the interface by walking each canvas's tree from parent to child. The transform and the
 * inherited state are passed by value, so a node's changes reach its descendants but not its
 * siblings. A parent paints before its children, which therefore lie in front.
 */
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Walk.h"

namespace fern {
namespace {

// As seen straight on: a turn about x or y only narrows it.
glm::mat3 Flattened(const Mat4& m) {
  // Keeps the x and y of the first two axes and of the translation, as a 2D affine matrix.
  return {Vec3(Vec2(m[0]), 0), Vec3(Vec2(m[1]), 0), Vec3(Vec2(m[3]), 1)};
}

glm::mat3 ScaledAbout(Vec2 point, float scale) {
  // Leaves `point` where it is: with 100 and a scale of 0.94, 100 goes to 94 + 6.
  return {Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(point * (1 - scale), 1)};
}

void PaintTree(Painter& painter, const Object& object, glm::mat3 transform, ui::Inherited state) {
  state = ui::Through(object, state);
  if (state.alpha <= 0 || state.clip.IsEmpty()) return;
  if (const Ref<Rectangle> rectangle = object.Get<Rectangle>()) {
    if (const Control* control = ui::Live<Control>(object)) {
      // Changes only the drawing. `Covers` uses the object's own matrix, so a shrunken button
      // still takes touches over its full size.
      transform *= ScaledAbout(rectangle->LocalArea().Center(), control->FeedbackScale());
      state.brightness *= control->FeedbackBrightness();
    }
    if (const Graphic* graphic = ui::Live<Graphic>(object); graphic && graphic->color.a > 0) {
      painter.transform = transform;
      painter.clip = state.clip;
      painter.opacity = state.alpha;
      painter.brightness = state.brightness;
      graphic->Paint(painter, rectangle->LocalArea());
    }
  }
  ui::ForEachShownChild(object, [&](const Object& child) {
    const Mat4 local = Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    PaintTree(painter, child, transform * Flattened(local), state);
  });
}

}  // namespace

void Interface::Paint(Painter& painter) {
  for (const Canvas* canvas : ui::ScreenCanvases()) {
    PaintTree(painter, canvas->object, Flattened(canvas->object.Matrix()), ui::WholeScreen());
  }
}

void Interface::PaintWorldCanvas(Painter& painter, const Object& canvas) {
  // About its own place, which may be anywhere.
  constexpr float Far = 1e9F;
  PaintTree(painter, canvas, painter.transform, {.clip = {Vec2(-Far), Vec2(Far)}});
}

}  // namespace fern
