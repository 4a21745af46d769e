#pragma once

#include <optional>

#include "engine/ui/Rectangle.h"

namespace fern {

class Camera;

// The root of a tree of rectangles. Wherever its object is in the scene, it covers the screen.
// Switching it off hides its tree and lets touches through.
class Canvas : public Component {
 public:
  enum class Mode {
    Overlay,
    // Looks the same as an overlay; kept for the rules that switch between the two.
    Camera,
    // Stands at its object's place in the world, facing the camera, with its rectangle's units
    // scaled by the object's scale: the cameras draw it, as a FlatRenderer. It takes no touches.
    World,
  };

  explicit Canvas(Mode mode = Mode::Overlay);

  Mode mode;
  Ref<Camera> camera;
  // Higher is in front; equals keep the order they were made in.
  int sortOrder = 0;

  Vec2 referenceResolution{1280, 720};
  // 0 scales by the width and 1 by the height. Without it the whole reference always fits, and the
  // canvas is wider or taller than that.
  std::optional<float> match;

  // Its size in its own units.
  Vec2 Size() const { return rectangle->Size(); }
  // Follows the screen and the scaler now; otherwise that happens once a frame.
  void Fit();

 private:
  Ref<Rectangle> rectangle;
};

// Fades everything below it.
class FadingGroup : public Component {
 public:
  float alpha = 1;
  // Off: its controls ignore touches, but still keep them from what is behind.
  bool interactable = true;
  // Off: touches pass through.
  bool blocksTouches = true;
};

// Cuts what is below it, and the touches on that, to its rectangle.
class Mask : public Component {};

// Lines up the active children by their sizes, once a frame.
class Layout : public Component {
 public:
  enum Direction { Row, Column };

  explicit Layout(Direction direction, float spacing = 0, Vec2 align = ui::Center)
      : direction(direction), spacing(spacing), align(align) {}

  // Rows run from the left, columns from the top.
  Direction direction;
  float spacing;
  Vec2 align;
  Vec2 padding;
  // Whether its own rectangle grows and shrinks with the children, along the direction.
  bool fits = false;

  void Arrange();
};

namespace ui {

Object& NewCanvas(std::string_view name, int sortOrder = 0, Ref<Object> parent = {});
// For a health bar over a creature: `size` units, of which `unitsPerMetre` make a metre.
Object& NewWorldCanvas(Object& parent, std::string_view name, Vec3 position, Vec2 size,
                       float unitsPerMetre = 100);

}  // namespace ui
}  // namespace fern
