#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace fern {

// UTF-8 text. It understands <b>, <size=30> and <color=#RRGGBB> or <color=red>, each with its
// closing tag. Changing it costs nothing until it is drawn.
class Text : public Graphic {
 public:
  // What happens to text that does not fit the rectangle.
  enum class Overflow { Spill, Shrink, Ellipsis };

  explicit Text(std::string text = {}, float size = 24) : text(std::move(text)), size(size) {}

  std::string text;
  float size;
  bool bold = false;
  // Where it lies in the rectangle: ui::Left, ui::TopRight and so on.
  Vec2 align = ui::Center;
  bool wrap = false;
  Overflow overflow = Overflow::Shrink;
  // Shows tags as they are: for whatever the player or a server wrote.
  bool literal = false;
  // A dark edge this wide, for text over the world.
  float outline = 0;
  // A blinking bar after the last letter.
  bool caret = false;

  // As it reads on screen, without tags and icons.
  std::string Plain() const;

  void Paint(Painter& painter, const Rect& area) const override;
};

}  // namespace fern
