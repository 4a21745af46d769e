#pragma once

#include "engine/render/View.h"

namespace fern {

// The camera-facing quads of one particle system, line, text or flat painting. A particle's picture
// is round, so its quad is drawn with the empty corners cut off, which a software renderer would
// fill for nothing.
struct Sprites {
  static constexpr int QuadSides = 4;
  static constexpr int RoundSides = 8;

  struct Corner {
    Vec3 position;
    Vec2 uv;
    // Premultiplied, so that no alpha at all means added light.
    Color color;
  };

  // Going round each in turn.
  std::vector<Corner> corners;
  int sides = QuadSides;
  // Without one, the glyph atlas.
  Texture texture;
  float haze = 1;
  bool onTop = false;
  // Drawn before all else that blends, and hides it where it stands in front.
  bool hides = false;
  float distance = 0;
};

// All that the view's layers hold.
std::vector<Sprites> GatherSprites(const View& view);

}  // namespace fern
