#pragma once

#include <functional>
#include <span>

#include "engine/render/Mesh.h"

namespace fern::art {

// Paints a square picture from shapes given as distance fields, which keeps every edge smooth.
// Its coordinates run from -1 to 1, with y up.
class Stencil {
 public:
  // Negative inside.
  using Field = std::function<float(Vec2)>;

  explicit Stencil(int size) : size(size), pixels(static_cast<size_t>(size) * size) {}

  // Blends from `top` to `bottom` over the whole picture's height.
  void Fill(const Field& shape, Color top, Color bottom);
  void Fill(const Field& shape, Color color) { Fill(shape, color, color); }
  Picture Finish() const;

  static Field Disc(Vec2 center, float radius);
  // A line with round ends, which may taper.
  static Field Stroke(Vec2 from, Vec2 to, float radius, float endRadius = -1);
  static Field Polygon(std::vector<Vec2> corners);
  static Field Star(Vec2 center, float radius, int points = 5, float waist = 0.48F);
  // A negative margin shrinks it.
  static Field Grown(Field shape, float margin);
  // Its right half, on both sides.
  static Field Mirrored(Field shape);
  static Field Union(std::vector<Field> shapes);

 private:
  int size;
  // Premultiplied.
  std::vector<Color> pixels;
};

}  // namespace fern::art
