#pragma once

#include "engine/render/Painter.h"
#include "engine/render/gl/Resources.h"

namespace fern::gl {

// Draws what a Painter recorded, into the framebuffer that is bound.
class PaintPass {
 public:
  explicit PaintPass(Resources& resources);

  void Draw(const Painter& painter);

 private:
  void Prepare(const Painter::Batch& batch);

  Resources& resources;
  Program plain;
  Program textured;
};

}  // namespace fern::gl
