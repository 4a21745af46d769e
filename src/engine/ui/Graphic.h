#pragma once

#include "engine/ui/Rectangle.h"

namespace fern {

class Painter;

// Something that shows in its object's rectangle while it is enabled.
class Graphic : public Component {
 public:
  Color color{1};
  // Whether a touch lands on it, and so not on what is behind: set it on panels and backdrops.
  // Controls take touches anyway.
  bool blocksTouches = false;

  virtual void Paint(Painter& painter, const Rect& area) const = 0;
};

}  // namespace fern
