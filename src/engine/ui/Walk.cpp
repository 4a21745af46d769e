/*
 * Walks the trees of the screen's canvases, handing clip, alpha and touch rules from parent to
 * child. WalkScreen visits from back to front, a parent before its children; FrontmostAt goes the
 * opposite way and stops at the first rectangle that is taken. Both begin each canvas with
 * WholeScreen and add each object's share by Through, so they agree on what is cut away. A canvas
 * inside another is skipped there and walked as its own tree.
 */
#include "engine/ui/Walk.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace fern::ui {
namespace {

void Walk(const Object& object, const Inherited& above,
          const std::function<void(Rectangle&, const Inherited&)>& visit) {
  // An object's own mask and group apply to itself too. Its siblings are untouched, since `above`
  // is left as it was.
  const Inherited inherited = Through(object, above);
  // An object without a rectangle is not visited, but its children still are.
  if (Ref<Rectangle> rectangle = object.Get<Rectangle>()) visit(*rectangle, inherited);
  ForEachShownChild(object, [&](const Object& child) { Walk(child, inherited, visit); });
}

Inherited Through(const Rectangle* masked, const FadingGroup* group, Inherited inherited) {
  if (masked) inherited.clip = inherited.clip.Within(masked->ScreenArea());
  if (group) {
    // Alphas multiply, so 0.5 within 0.5 shows at 0.25. Touches, once refused, stay refused
    // further down.
    inherited.alpha *= Clamp01(group->alpha);
    inherited.takesTouches &= group->blocksTouches;
  }
  return inherited;
}

// A mask or a fading group only ever narrows what it hands down, so a tree that a touch cannot
// enter holds nothing it lands on. Touches walk the interface every frame, so each node's
// components are looked through once.
Rectangle* FrontmostAt(const Object& object, bool ownTree, const Inherited& above, Vec2 point,
                       const std::function<bool(const Landing&)>& catches) {
  const auto [canvas, rectangle, mask, group, control, graphic] =
      object.GetEach<Canvas, Rectangle, Mask, FadingGroup, Control, Graphic>();
  // `ownTree` is true just for the canvas that the search starts from; without it that canvas
  // would be skipped as well.
  if (canvas && !ownTree) return nullptr;
  const Inherited inherited = Through(IfLive(mask) ? rectangle : nullptr, IfLive(group), above);
  if (!inherited.takesTouches || !inherited.clip.Contains(point)) return nullptr;
  const std::span<Object* const> children = object.Children();
  // Later children lie in front, so they are asked first, and the object itself last because it
  // lies behind them all.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->ActiveSelf()) continue;
    if (Rectangle* found = FrontmostAt(**child, false, inherited, point, catches)) return found;
  }
  // A rectangle that `catches` refuses lets the search go on to whatever lies behind it.
  return rectangle && catches({*rectangle, IfLive(control), IfLive(graphic)}) ? rectangle : nullptr;
}

}  // namespace

std::vector<Canvas*> ScreenCanvases() {
  std::vector<Canvas*> canvases;
  ForEachLive<Canvas>([&](Canvas& canvas) {
    if (canvas.mode != Canvas::Mode::World) canvases.push_back(&canvas);
  });
  // Stable, so canvases of equal order keep their places, and drawing and touching see ties the
  // same way.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  return canvases;
}

Inherited WholeScreen() { return {.clip = {{}, screen::Size()}}; }

Inherited Through(const Object& object, Inherited inherited) {
  // A live mask needs a rectangle on the same object, as it is dereferenced unchecked.
  const Rectangle* masked = Live<Mask>(object) ? &*object.Get<Rectangle>() : nullptr;
  return Through(masked, Live<FadingGroup>(object), inherited);
}

void WalkScreen(const std::function<void(Rectangle&, const Inherited&)>& visit) {
  for (const Canvas* canvas : ScreenCanvases()) Walk(canvas->object, WholeScreen(), visit);
}

Rectangle* FrontmostAt(Vec2 pixel, const std::function<bool(const Landing&)>& catches) {
  const std::vector<Canvas*> canvases = ScreenCanvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Rectangle* found = FrontmostAt((*canvas)->object, true, WholeScreen(), Flipped(pixel), catches);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace fern::ui
