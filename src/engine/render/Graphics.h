#pragma once

#include <functional>
#include <memory>

#include "engine/core/Current.h"
#include "engine/render/Mesh.h"

namespace fern {

class Painter;

// Draws the scene. It exists only when there is a GL context to draw with.
class Graphics : public Current<Graphics> {
 public:
  Graphics();
  ~Graphics();

  // The cameras, and over them what `paint` records.
  void Draw(const std::function<void(Painter&)>& paint);
  // What was drawn last, before the window is swapped.
  Picture Capture() const;
  // Of the last Draw, in all cameras, without the shadow maps and the interface.
  int Triangles() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts;
};

}  // namespace fern
