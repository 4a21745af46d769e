#pragma once

#include "engine/render/View.h"

namespace fern {

// The camera-facing quads of one particle system, line or text.
struct Sprites {
  struct Corner {
    Vec3 position;
    Vec2 uv;
    // Premultiplied, so that no alpha at all means added light.
    Color color;
  };

  // Four to a quad, going round it.
  std::vector<Corner> corners;
  // Without one, the glyph atlas.
  Texture texture;
  float haze = 1;
  bool onTop = false;
  float distance = 0;
};

// All that the view's layers hold.
std::vector<Sprites> GatherSprites(const View& view);

}  // namespace fern
