#pragma once

#include <optional>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace fern {

// A rectangle with smooth edges. A radius of half its side, or more, makes a pill or a circle.
struct BoxStyle {
  Color color{1};
  // The colour at the bottom edge.
  std::optional<Color> gradient;
  float radius = 0;
  // Lies inside the rectangle.
  float border = 0;
  Color borderColor{1};
  // The edge fades over this width, half inside and half outside: for shadows and glows.
  float softness = 0;
  // Multiplies the colour; `uv` is the part of it that is stretched over the rectangle.
  Texture texture;
  Rect uv{{0, 0}, {1, 1}};
};

struct GlyphStyle {
  Font font = Font::Medium;
  float size = 24;
  Color color{1};
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
};

// Records flat shapes, back to front, to be drawn over the cameras' picture in a few batches.
class Painter {
 public:
  // From the coordinates given to screen pixels (y up). Edges and text stay crisp under any.
  glm::mat3 transform{1};
  // In screen pixels.
  std::optional<Rect> clip;
  // Multiplies every alpha.
  float opacity = 1;
  // Multiplies every colour.
  float brightness = 1;

  void Box(const Rect& rect, const BoxStyle& style);
  // A smooth part of a ring, or with an inner radius of 0 of a disc. Angles are clockwise from up.
  void Arc(Vec2 center, float innerRadius, float outerRadius, float from, float to, Color color);
  // One line, starting at `pen` on its baseline. Returns its width.
  float Text(std::string_view text, Vec2 pen, const GlyphStyle& style);

  // What was recorded. Colours are premultiplied.
  struct Point {
    Vec2 position;
    Vec2 uv;
    glm::u8vec4 color;
  };
  struct Batch {
    Texture texture;
    std::optional<Rect> clip;
    bool glyphs = false;
    uint32_t firstIndex = 0;
  };
  std::vector<Point> points;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;

 private:
  float PixelsPerUnit() const;
  bool IsHidden(const Rect& rect) const;
  void Use(const Texture& texture, bool glyphs = false);
  uint32_t Add(Vec2 position, Color color, Vec2 uv = {});
  void Fill(uint32_t first, uint32_t count);
  void Join(uint32_t inner, uint32_t outer, uint32_t count, bool closed = true);
  uint32_t AddRing(const Rect& rect, const BoxStyle& style, float inset, bool border, float alpha);
  float Glyphs(std::string_view text, Vec2 pen, const GlyphStyle& style, bool outline);
};

}  // namespace fern
