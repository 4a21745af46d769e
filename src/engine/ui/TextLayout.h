#pragma once

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"

namespace fern {

class Text;

// Letters of one style, side by side.
struct TextRun {
  std::string text;
  Font font = Font::Medium;
  float size = 0;
  std::optional<Color> color{};
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  // Of its largest letter.
  float size = 0;
  // Below the top of the first line's capitals.
  float baseline = 0;
};

// The lines of a text in a box of that size: wrapped, shrunk or cut as the text asks.
std::vector<TextLine> LayOutText(const Text& text, Vec2 box);

}  // namespace fern
