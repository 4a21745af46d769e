#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Walk.h"

namespace fern {
namespace {

// As seen straight on: a turn about x or y only narrows it.
glm::mat3 Flattened(const Mat4& m) {
  return {Vec3(Vec2(m[0]), 0), Vec3(Vec2(m[1]), 0), Vec3(Vec2(m[3]), 1)};
}

glm::mat3 ScaledAbout(Vec2 point, float scale) {
  return {Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(point * (1 - scale), 1)};
}

void PaintTree(Painter& painter, const Object& object, glm::mat3 transform, ui::Inherited state) {
  state = ui::Through(object, state);
  if (state.alpha <= 0 || state.clip.IsEmpty()) return;
  if (const Ref<Rectangle> rectangle = object.Get<Rectangle>()) {
    if (const Control* control = ui::Live<Control>(object)) {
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

void PaintWorldCanvases(Painter& painter, const Camera& camera) {
  std::vector<std::pair<Vec3, const Object*>> inView;
  ForEachLive<Canvas>([&](const Canvas& canvas) {
    if (canvas.mode != Canvas::Mode::World) return;
    const Vec3 pixel = camera.WorldToScreen(canvas.object.Position());
    if (pixel.z > camera.nearClip) inView.emplace_back(pixel, &canvas.object);
  });
  std::ranges::stable_sort(inView, {}, [](const auto& seen) { return -seen.first.z; });

  // Close up it stops growing at the size it has on a screen canvas, so that a health bar over a
  // creature at arm's length never covers the view.
  const float largest = static_cast<float>(camera.PixelSize().y) / 720;
  for (const auto& [pixel, object] : inView) {
    const Vec3 oneUnitUp = object->Position() + camera.object.Up() * object->Scale().y;
    const float scale = std::min(camera.WorldToScreen(oneUnitUp).y - pixel.y, largest);
    const glm::mat3 transform{Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(Vec2(pixel), 1)};
    PaintTree(painter, *object, transform, ui::WholeScreen());
  }
}

}  // namespace

void Interface::Paint(Painter& painter) {
  if (const Ref<Camera> camera = Camera::Main()) PaintWorldCanvases(painter, *camera);
  for (const Canvas* canvas : ui::ScreenCanvases()) {
    PaintTree(painter, canvas->object, Flattened(canvas->object.Matrix()), ui::WholeScreen());
  }
}

}  // namespace fern
