#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

// The one way through the interface's trees, for drawing, touching and looking alike.
namespace fern::ui {

// What masks, fading groups and controls hand down the tree.
struct Inherited {
  // In pixels.
  Rect clip;
  float alpha = 1;
  float brightness = 1;
  bool takesTouches = true;
};

// The live canvases of the screen, from back to front.
std::vector<Canvas*> ScreenCanvases();
Inherited WholeScreen();
// Adds what the object itself hands down.
Inherited Through(const Object& object, Inherited inherited);

// Leaves out a canvas within a canvas, which is a tree of its own.
inline bool IsShownChild(const Object& child) { return child.ActiveSelf() && !child.Get<Canvas>(); }

template <class Visit>
void ForEachShownChild(const Object& object, Visit visit) {
  for (Object* child : object.Children()) {
    if (IsShownChild(*child)) visit(*child);
  }
}

// What a touch may land on, with the rectangle's control or graphic if one is switched on.
struct Landing {
  Rectangle& rectangle;
  const Control* control;
  const Graphic* graphic;
};

// Every shown rectangle on the screen, from back to front.
void WalkScreen(const std::function<void(Rectangle&, const Inherited&)>& visit);
// The frontmost shown rectangle that a touch at the pixel could land on and `catches` takes: one
// inside every mask above it, under no fading group that lets touches through.
Rectangle* FrontmostAt(Vec2 pixel, const std::function<bool(const Landing&)>& catches);

// The component, if it is switched on.
template <class T>
T* IfLive(T* component) {
  return component && component->IsLive() ? component : nullptr;
}

// The object's T, if it has one that is switched on.
template <class T>
T* Live(const Object& object) {
  return IfLive(object.Get<T>().Get());
}

}  // namespace fern::ui
