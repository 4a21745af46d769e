#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace fern {

// What an image shows: a shape, a texture cut to that shape, or an icon. The default is a plain
// rectangle.
struct Sprite {
  // A radius that makes a circle or a pill of any rectangle.
  static constexpr float Round = 1e4F;

  Texture texture{};
  // A code point of the icon font, fitted into the rectangle.
  char32_t icon = 0;
  float radius = 0;
  // Above 0, only a rim this wide.
  float rim = 0;
  // How far the edge is blurred, for shadows and glows.
  float blur = 0;
  // Multiply the colour, blending from top to bottom.
  Color top{1};
  Color bottom{1};
  // A line of its own colour along the edge.
  float border = 0;
  Color borderColor{1};
  // A darker band this high along the bottom, which makes it look raised.
  float lip = 0;
  // How far a soft shadow reaches below it.
  float shadow = 0;

  static Sprite Of(Texture texture, float radius = 0) {
    return {.texture = std::move(texture), .radius = radius};
  }
  static Sprite Icon(char32_t icon) { return {.icon = icon}; }
  static Sprite Rounded(float radius) { return {.radius = radius}; }
  static Sprite Circle() { return {.radius = Round}; }
  static Sprite Rim(float width, float radius = Round) { return {.radius = radius, .rim = width}; }

  bool operator==(const Sprite&) const = default;
};

class Image : public Graphic {
 public:
  // From the left, or clockwise from the top, which makes it a disc or ring.
  enum class Fill { Horizontal, Radial };
  // How a texture meets a rectangle of another shape.
  enum class Fit { Stretch, Contain };

  explicit Image(Sprite sprite = {}, Color tint = colors::White) : sprite(std::move(sprite)) {
    color = tint;
  }

  Sprite sprite;
  Fill fill = Fill::Horizontal;
  Fit fit = Fit::Stretch;
  // Smears the texture over this many units, as if out of focus.
  float defocus = 0;

  float FillAmount() const { return fillAmount; }
  // Held within 0..1.
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0; }

  void Paint(Painter& painter, const Rect& area) const override;

 private:
  float fillAmount = 1;
};

}  // namespace fern
