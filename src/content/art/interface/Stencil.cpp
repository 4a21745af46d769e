/*
 * Turns distance fields into pixels. The static functions return closures that own their data and
 * can be nested freely; Fill samples such a field once per visited pixel and blends a colour over
 * what is there, and Finish converts the result to bytes. Fills therefore stack in the order of
 * the calls.
 */
#include "content/art/interface/Stencil.h"

namespace fern::art {
namespace {

// How far along the line its point nearest to `p` lies, in 0..1.
float Along(Vec2 p, Vec2 from, Vec2 to) {
  // The two ends must differ, as a line of no length would divide by zero.
  return Clamp01(glm::dot(p - from, to - from) / glm::dot(to - from, to - from));
}

}  // namespace

void Stencil::Fill(const Field& shape, Color top, Color bottom) {
  const float pixel = 2.0F / size;
  for (int y = 0; y < size; ++y) {
    const Color color = Lerp(top, bottom, (y + 0.5F) / size);
    for (int x = 0; x < size;) {
      // Samples the pixel's centre, with y turned round because row 0 is the top, and measures in
      // pixels. The step below trusts this value: 10 pixels away it moves on by 7, so a field must
      // not overstate its distances by much.
      const float away = shape({(x + 0.5F) * pixel - 1, 1 - (y + 0.5F) * pixel}) / pixel;
      Color& under = pixels[y * size + x];
      // Coverage is one half where the edge runs through the centre and fades over one pixel.
      // Mixing towards alpha 1 keeps the sum premultiplied.
      under = glm::mix(under, Color(Vec3(color), 1), color.a * Clamp01(0.5F - away));
      // Most of a row lies well outside the shape.
      x += std::max(1, static_cast<int>(away * 0.7F));
    }
  }
}

Picture Stencil::Finish() const {
  Picture picture{size, size, {}};
  for (const Color& pixel : pixels) {
    // Undoes the premultiplying; the lower bound avoids dividing by zero where nothing was
    // painted.
    const Color straight{Vec3(pixel) / std::max(pixel.a, 1e-4F), pixel.a};
    picture.pixels.emplace_back(glm::round(glm::clamp(straight, 0.0F, 1.0F) * 255.0F));
  }
  return picture;
}

Stencil::Field Stencil::Disc(Vec2 center, float radius) {
  return [=](Vec2 p) { return glm::distance(p, center) - radius; };
}

Stencil::Field Stencil::Stroke(Vec2 from, Vec2 to, float radius, float endRadius) {
  return [=](Vec2 p) {
    const float t = Along(p, from, to);
    return glm::distance(p, Lerp(from, to, t)) -
           Lerp(radius, endRadius < 0 ? radius : endRadius, t);
  };
}

Stencil::Field Stencil::Polygon(std::vector<Vec2> corners) {
  return [corners = std::move(corners)](Vec2 p) {
    float nearest = 1e9F;
    bool inside = false;
    // Starting from the last corner closes the outline. There must be at least one corner.
    Vec2 a = corners.back();
    for (const Vec2& b : corners) {
      nearest = std::min(nearest, glm::distance(p, Lerp(a, b, Along(p, a, b))));
      // Each edge crossed to the right of the point flips `inside`. A level edge fails the first
      // test, so its zero height is never divided by.
      inside ^= (a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
      a = b;
    }
    return inside ? -nearest : nearest;
  };
}

Stencil::Field Stencil::Star(Vec2 center, float radius, int points, float waist) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at the top; odd corners are the inner ones, at `waist` times the radius.
    const float angle = Pi * i / points;
    corners.push_back(center +
                      Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 ? waist : 1));
  }
  return Polygon(std::move(corners));
}

Stencil::Field Stencil::Grown(Field shape, float margin) {
  return [shape = std::move(shape), margin](Vec2 p) { return shape(p) - margin; };
}

Stencil::Field Stencil::Mirrored(Field shape) {
  return [shape = std::move(shape)](Vec2 p) { return shape({std::abs(p.x), p.y}); };
}

Stencil::Field Stencil::Union(std::vector<Field> shapes) {
  return [shapes = std::move(shapes)](Vec2 p) {
    float nearest = 1e9F;
    for (const Field& shape : shapes) nearest = std::min(nearest, shape(p));
    return nearest;
  };
}

}  // namespace fern::art
