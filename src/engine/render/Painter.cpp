/*
 * Turns boxes, arcs and text into one shared list of triangles, kept in painting order and split
 * into batches. A shape is first tested with IsHidden, then Use continues or opens a batch, and
 * only then are points and indices added, because a batch is known by the index at which it
 * starts. Add applies the transform, opacity and brightness of that moment, so changing them later
 * leaves recorded shapes alone. Smooth edges are geometry: rings of points whose alpha falls to
 * zero, joined by narrow bands.
 */
#include "engine/render/Painter.h"

#include <utility>

#include "engine/render/GlyphAtlas.h"

namespace fern {
namespace {

constexpr int CornerSteps = 10;
// Both ends of each quarter turn are kept, so a ring has 4 * 11 = 44 points.
constexpr uint32_t RingPoints = 4 * (CornerSteps + 1);

Color Faded(Color color, float alpha) { return {Vec3(color), color.a * alpha}; }

Vec2 Clockwise(float degrees) {
  return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

}  // namespace

float Painter::PixelsPerUnit() const {
  // The determinant is the growth in area, so its root is a mean scale: stretching x by 2 and y by
  // 8 gives 4. Mirroring makes it negative, hence the abs.
  return std::sqrt(std::abs(glm::determinant(glm::mat2(transform))));
}

bool Painter::IsHidden(const Rect& rect) const {
  // The scale test also keeps callers from dividing by zero.
  return rect.IsEmpty() || opacity <= 0 || PixelsPerUnit() < 1e-6F;
}

void Painter::Use(const Texture& texture, bool glyphs) {
  const bool same = !batches.empty() && batches.back().texture == texture &&
                    batches.back().clip == clip && batches.back().glyphs == glyphs;
  if (!same) batches.push_back({texture, clip, glyphs, static_cast<uint32_t>(indices.size())});
}

uint32_t Painter::Add(Vec2 position, Color color, Vec2 uv) {
  const float alpha = Clamp01(color.a * opacity);
  const Vec4 premultiplied(glm::clamp(Vec3(color), 0.0F, 1.0F) * brightness * alpha, alpha);
  // The added half makes the cut to bytes round to the nearest value.
  points.push_back({transform * Vec3(position, 1), uv, premultiplied * 255.0F + 0.5F});
  return static_cast<uint32_t>(points.size() - 1);
}

void Painter::Fill(uint32_t first, uint32_t count) {
  // A fan from the first point, so the outline must be convex: four points give 0 1 2 and 0 2 3.
  for (uint32_t i = 2; i < count; ++i) {
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
}

void Painter::Join(uint32_t inner, uint32_t outer, uint32_t count, bool closed) {
  for (uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
    const uint32_t next = (i + 1) % count;
    indices.insert(indices.end(),
                   {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
  }
}

uint32_t Painter::AddRing(const Rect& rect, const BoxStyle& style, float inset, bool border,
                          float alpha) {
  const auto first = static_cast<uint32_t>(points.size());
  const Vec2 half = rect.Size() * 0.5F;
  const float widest = std::min(half.x, half.y);
  // Stops the ring at the middle instead of letting it turn inside out. A 100 by 40 box with
  // radius 30 and inset 5 gets radius 20 - 5 = 15 and reach (30, 0), a pill. A negative inset puts
  // the ring outside the box.
  inset = std::min(inset, widest);
  const float radius = std::max(std::min(style.radius, widest) - inset, 0.0F);
  const Vec2 reach = half - inset - radius;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 center = rect.Center() + reach * glm::sign(Clockwise(corner * 90.0F + 45));
    for (int step = 0; step <= CornerSteps; ++step) {
      const Vec2 at = center + Clockwise(corner * 90.0F + step * 90.0F / CornerSteps) * radius;
      const Vec2 share = (at - rect.min) / rect.Size();
      const Color fill = Lerp(style.color, style.gradient.value_or(style.color), 1 - share.y);
      Add(at, Faded(border ? style.borderColor : fill, alpha),
          glm::mix(style.uv.min, style.uv.max, share));
    }
  }
  return first;
}

void Painter::Box(const Rect& rect, const BoxStyle& style) {
  if (IsHidden(rect)) return;
  Use(style.texture);
  const float pixel = 1 / PixelsPerUnit();
  const bool bordered = style.border > 0;
  const float fade = std::max(style.softness, pixel);
  uint32_t ring = AddRing(rect, style, style.border + fade / 2, false, 1);
  // Even when nothing is filled, the ring is needed as the inner edge of the first band.
  if (style.color.a > 0 || style.gradient) Fill(ring, RingPoints);
  const auto widen = [&](float inset, float alpha) {
    // The new ring becomes the inner edge of the next band, so the calls must run from the inside
    // outwards.
    const uint32_t inner = std::exchange(ring, AddRing(rect, style, inset, bordered, alpha));
    Join(inner, ring, RingPoints);
  };
  // With border 4 and fade 1 the rings lie at insets 4.5 (fill), 3.5 and 0.5 (border) and -0.5
  // (clear). The max keeps a border thinner than the fade from starting beyond the outer fade's
  // inner edge.
  if (bordered) widen(std::max(style.border - fade / 2, fade / 2), 1);
  if (style.border > fade) widen(fade / 2, 1);
  const int steps = style.softness > 3 * pixel ? 5 : 1;
  for (int i = 1; i <= steps; ++i) {
    const float share = static_cast<float>(i) / steps;
    widen(fade * (0.5F - share), SmoothStep(1, 0, share));
  }
}

void Painter::Arc(Vec2 center, float innerRadius, float outerRadius, float from, float to,
                  Color color) {
  if (from == to || IsHidden({center, center + outerRadius})) return;
  Use({});
  const float half = 0.5F / PixelsPerUnit();
  // Steps are at most 4 degrees: a sweep of 90 gives 22 + 2 = 24 points. There are at least two,
  // so count - 1 is never zero.
  const uint32_t count = static_cast<uint32_t>(std::min(std::abs(to - from), 360.0F) / 4) + 2;
  // For a disc the first two rings both shrink to the centre, so their band has no area and the
  // middle stays solid.
  const std::pair<float, float> rings[] = {{std::max(innerRadius - half, 0.0F), 0},
                                           {innerRadius > 0 ? innerRadius + half : 0, 1},
                                           {outerRadius - half, 1},
                                           {outerRadius + half, 0}};
  const auto first = static_cast<uint32_t>(points.size());
  for (const auto& [radius, alpha] : rings) {
    for (uint32_t i = 0; i < count; ++i) {
      Add(center + Clockwise(from + (to - from) * i / (count - 1)) * radius, Faded(color, alpha));
    }
  }
  for (uint32_t i = 0; i < 3; ++i) Join(first + i * count, first + (i + 1) * count, count, false);
}

float Painter::Text(std::string_view text, Vec2 pen, const GlyphStyle& style) {
  if (IsHidden({pen, pen + style.size})) return fonts::Width(text, style.font, style.size);
  Use({}, true);
  // All outlines go down before any letter, or one would cover the letter beside it.
  if (style.outline > 0) Glyphs(text, pen, style, true);
  return Glyphs(text, pen, style, false);
}

float Painter::Glyphs(std::string_view text, Vec2 pen, const GlyphStyle& style, bool outline) {
  const float scale = PixelsPerUnit();
  const float pixelSize = GlyphAtlas::NearestSize(style.size * scale);
  // The outline in atlas pixels, rounded up to a half: 1.5 on size 24 at 36 pixels is 2.25, so
  // 2.5.
  const float growth = outline ? std::ceil(style.outline / style.size * pixelSize * 2) / 2 : 0;
  const Color color = outline ? Faded(style.outlineColor, style.color.a) : style.color;
  // Upright text is laid on the pixel grid, texel for pixel, at thirds of a pixel along the line.
  const bool snaps =
      glm::all(glm::lessThan(
          glm::abs(Vec4(Vec2(transform[0]), Vec2(transform[1])) / scale - Vec4(1, 0, 0, 1)),
          Vec4(1e-3F))) &&
      std::abs(pixelSize - style.size * scale) <= 0.5F;
  const float unit = snaps ? 1 / scale : style.size / pixelSize;
  const typefaces::Line line = typefaces::Shape(text, style.font);
  for (const auto& [id, x] : line.glyphs) {
    Vec2 at = pen + Vec2(x * style.size, 0);
    float shift = 0;
    if (snaps) {
      const Vec2 pixel = transform * Vec3(at, 1);
      // A pen at pixel 10.5 draws the glyph at 10, using the picture shifted by a third.
      shift = std::floor(glm::fract(pixel.x) * 3) / 3;
      at += (Vec2(std::floor(pixel.x), std::round(pixel.y)) - pixel) / scale;
    }
    const auto [box, uv] = GlyphAtlas::Get().Find(id, pixelSize, growth, shift);
    if (box.IsEmpty()) continue;
    const auto first = static_cast<uint32_t>(points.size());
    for (const Vec2& corner : Rect::Corners) Add(at + box.At(corner) * unit, color, uv.At(corner));
    Fill(first, 4);
  }
  return line.width * style.size;
}

}  // namespace fern
