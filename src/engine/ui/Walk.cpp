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

}  // namespace fern::ui
