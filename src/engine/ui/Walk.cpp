#include "engine/ui/Walk.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace fern::ui {
namespace {

void Walk(const Object& object, const Inherited& above,
          const std::function<void(Rectangle&, const Inherited&)>& visit) {
  const Inherited inherited = Through(object, above);
  if (Ref<Rectangle> rectangle = object.Get<Rectangle>()) visit(*rectangle, inherited);
  ForEachShownChild(object, [&](const Object& child) { Walk(child, inherited, visit); });
}

// A mask or a fading group only ever narrows what it hands down, so a tree that a touch cannot
// enter holds nothing it lands on.
Rectangle* FrontmostAt(const Object& object, const Inherited& above, Vec2 point,
                       const std::function<bool(Rectangle&)>& catches) {
  const Inherited inherited = Through(object, above);
  if (!inherited.takesTouches || !inherited.clip.Contains(point)) return nullptr;
  const std::span<Object* const> children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!IsShownChild(**child)) continue;
    if (Rectangle* found = FrontmostAt(**child, inherited, point, catches)) return found;
  }
  Rectangle* rectangle = object.Get<Rectangle>().Get();
  return rectangle && catches(*rectangle) ? rectangle : nullptr;
}

}  // namespace

std::vector<Canvas*> ScreenCanvases() {
  std::vector<Canvas*> canvases;
  ForEachLive<Canvas>([&](Canvas& canvas) {
    if (canvas.mode != Canvas::Mode::World) canvases.push_back(&canvas);
  });
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  return canvases;
}

Inherited WholeScreen() { return {.clip = {{}, screen::Size()}}; }

Inherited Through(const Object& object, Inherited inherited) {
  if (Live<Mask>(object)) {
    inherited.clip = inherited.clip.Within(object.Get<Rectangle>()->ScreenArea());
  }
  if (const FadingGroup* group = Live<FadingGroup>(object)) {
    inherited.alpha *= Clamp01(group->alpha);
    inherited.takesTouches &= group->blocksTouches;
  }
  return inherited;
}

void WalkScreen(const std::function<void(Rectangle&, const Inherited&)>& visit) {
  for (const Canvas* canvas : ScreenCanvases()) Walk(canvas->object, WholeScreen(), visit);
}

Rectangle* FrontmostAt(Vec2 pixel, const std::function<bool(Rectangle&)>& catches) {
  const std::vector<Canvas*> canvases = ScreenCanvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Rectangle* found = FrontmostAt((*canvas)->object, WholeScreen(), Flipped(pixel), catches);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace fern::ui
