/*
 * Draws text that TextLayout has laid out, and reads it back without tags. Paint places each line
 * by the alignment and draws its runs from left to right; where the pen stops after the last run,
 * the caret goes.
 */
#include "engine/ui/Text.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/ui/TextLayout.h"

namespace fern {
namespace {

void PaintCaret(Painter& painter, Vec2 pen, float size, Color color) {
  if (std::fmod(time::RealNow(), 1.0) > 0.6) return;
  BoxStyle style;
  style.color = color;
  painter.Box({pen + Vec2(0.06F, -0.12F) * size, pen + Vec2(0.14F, 0.8F) * size}, style);
}

}  // namespace

std::string Text::Plain() const {
  std::string plain;
  bool afterIcon = false;
  for (const Letter& letter : ParseRichText(text, {}, literal)) {
    const bool isIcon = letter.code >= 0xE000 && letter.code < 0xF900;
    // Spaces right after an icon go with it, so an icon, a space and "Play" read as "Play".
    afterIcon = isIcon || (afterIcon && letter.code == ' ');
    if (!afterIcon) plain += fonts::ToUtf8(letter.code);
  }
  return plain;
}

void Text::Paint(Painter& painter, const Rect& area) const {
  const std::vector<TextLine> lines = LayOutText(*this, area.Size());
  // The last baseline is the height of the block: 40 in an area of 100, centred, starts 30 below
  // the upper edge.
  const float top = area.max.y - (area.Size().y - lines.back().baseline) * (1 - align.y);
  Vec2 pen;
  for (const TextLine& line : lines) {
    pen = {area.min.x + (area.Size().x - line.width) * align.x, top - line.baseline};
    for (const TextRun& run : line.runs) {
      // A tag's colour still takes the text's own alpha, so coloured words fade with the rest.
      const Color tint = run.color ? *run.color * Color(1, 1, 1, color.a) : color;
      painter.Text(run.text, pen, {run.font, run.size, tint, outline, {0, 0, 0, 0.75F * tint.a}});
      pen.x += run.width;
    }
  }
  if (caret) PaintCaret(painter, pen, lines.back().size, color);
}

}  // namespace fern
