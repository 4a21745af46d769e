#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

// The font files, for Font.h and the glyph atlas.
namespace fern::typefaces {

struct GlyphId {
  int face = 0;
  unsigned index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

struct PlacedGlyph {
  GlyphId id;
  // From the start of the line, in ems.
  float x = 0;
};

struct Line {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

// Coverage in rows from the top; `corner` is its bottom left, in pixels from the pen.
struct Bitmap {
  glm::ivec2 size;
  glm::ivec2 corner;
  std::vector<uint8_t> coverage;
};

Line Shape(std::string_view text, Font font);
// `growth` fattens the glyph by that many pixels all round; `shift` moves it right by part of one.
Bitmap Rasterize(GlyphId id, float pixelSize, float growth, float shift);

}  // namespace fern::typefaces
