/*
 * Turns a sprite into painter calls: an icon becomes a glyph, a partial radial fill an arc, and
 * the rest a stack of boxes. The boxes go from back to front: shadow, lip, face, then the smeared
 * copies. The area shrinks on the way, first by the lip, then by the fit and the fill.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace fern {
namespace {

void PaintIcon(Painter& painter, const Rect& area, char32_t icon, Color color) {
  // The icons are drawn around a line this far above the baseline.
  constexpr float Midline = 0.357F;
  const std::string glyph = fonts::ToUtf8(icon);
  // Measured at size 1, so dividing by it gives the size that fills the area's width. In an area
  // of 40 by 20, a width of 0.8 gives min(20, 50) = 20. The floor avoids dividing by zero.
  const float width = std::max(fonts::Width(glyph, Font::Icons, 1), 0.01F);
  const float size = std::min(area.Size().y, area.Size().x / width);
  const Vec2 pen = area.Center() - Vec2(width / 2, Midline) * size;
  painter.Text(glyph, pen, {.font = Font::Icons, .size = size, .color = color});
}

BoxStyle StyleOf(const Sprite& sprite, Color color) {
  BoxStyle style;
  style.radius = sprite.radius;
  style.softness = sprite.blur;
  style.texture = sprite.texture;
  if (sprite.rim > 0) {
    style.color = {Vec3(color), 0};
    style.border = sprite.rim;
    style.borderColor = color;
  } else {
    style.color = color * sprite.top;
    if (sprite.bottom != sprite.top) style.gradient = color * sprite.bottom;
    style.border = sprite.border;
    // A translucent border lies over the face.
    style.borderColor =
        glm::mix(style.color, Color(Vec3(sprite.borderColor), 1), sprite.borderColor.a);
  }
  return style;
}

// The largest part of the area that has the picture's shape.
Rect Contained(const Rect& area, Vec2 pixels) {
  // A picture without width or height has no shape to keep, and would divide by zero below.
  if (pixels.x * pixels.y == 0) return area;
  const Vec2 scale = area.Size() / pixels;
  // A picture of 200 by 100 in an area of 100 by 100 has scales 0.5 and 1; the smaller gives 100
  // by 50, centred.
  const Vec2 half = pixels * std::min(scale.x, scale.y) / 2.0F;
  return {area.Center() - half, area.Center() + half};
}

// Returns what is left for the face.
Rect PaintUnderside(Painter& painter, Rect area, const Sprite& sprite, Color color) {
  BoxStyle style;
  style.radius = sprite.radius;
  if (sprite.shadow > 0) {
    const Vec2 drop{0, sprite.shadow / 3};
    BoxStyle shadow = style;
    shadow.color = {0, 0, 0, 0.45F * color.a};
    shadow.softness = sprite.shadow * 1.5F;
    painter.Box({area.min - drop, area.max - drop}, shadow);
  }
  if (sprite.lip > 0) {
    style.color = color * sprite.bottom * Color(0.62F, 0.56F, 0.56F, 1);
    // With a lip of 4 in a height of 50, this box covers 0 to 46 and the face 4 to 50, so an
    // opaque face leaves the lowest 4 showing.
    painter.Box({area.min, area.max - Vec2(0, sprite.lip)}, style);
    area.min.y += sprite.lip;
  }
  return area;
}

// Lays fainter and fainter copies over it, so that each ends up counting the same.
void Smear(Painter& painter, const Rect& area, const BoxStyle& sharp, float distance) {
  const Vec2 reach = sharp.uv.Size() * distance / area.Size();
  float copies = 1;
  for (const Vec2& way : {Vec2(1, 0.4F), Vec2(-1, -0.4F), Vec2(-0.4F, 1), Vec2(0.4F, -1)}) {
    BoxStyle copy = sharp;
    copy.uv = Rect{sharp.uv.min + way * reach, sharp.uv.max + way * reach}.Within({{}, {1, 1}});
    // The copies get 1/2, 1/3, 1/4 and 1/5 of the alpha. Over an opaque picture, each of the five
    // layers ends up at a fifth.
    copy.color.a /= ++copies;
    painter.Box(area, copy);
  }
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& area) const {
  if (fillAmount <= 0 || area.IsEmpty()) return;
  if (sprite.icon) return PaintIcon(painter, area, sprite.icon, color * sprite.top);
  // A full radial fill falls through to the ordinary box, with the shadow, lip and border that an
  // arc lacks.
  if (fill == Fill::Radial && fillAmount < 1) {
    const float radius = std::min(area.Size().x, area.Size().y) / 2;
    const float inner = sprite.rim > 0 ? radius - sprite.rim : 0;
    return painter.Arc(area.Center(), inner, radius, 0, 360 * fillAmount, color * sprite.top);
  }

  Rect shown = PaintUnderside(painter, area, sprite, color);
  BoxStyle style = StyleOf(sprite, color);
  if (fit == Fit::Contain) shown = Contained(shown, sprite.texture.Size());
  const Vec2 share(fillAmount, 1);
  // The box and its uv are cut by the same share, so a partly filled picture is cropped rather
  // than squashed.
  shown.max = shown.At(share);
  style.uv.max = style.uv.At(share);
  painter.Box(shown, style);
  if (defocus > 0 && sprite.texture) Smear(painter, shown, style, defocus);
}

}  // namespace fern
