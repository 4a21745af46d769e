/*
 * Breaks text into lines of styled runs and fits them to a box. LayOutText parses the letters
 * once; Break then splits them, with LineLength choosing where each line ends and MakeLine or
 * CutToWidth building and measuring it. To shrink, the letters are scaled and broken again until
 * they fit or the steps run out. The result holds at least one line, even for empty text, and
 * callers rely on that.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Text.h"

namespace fern {
namespace {

using Letters = std::span<const Letter>;

constexpr int MostShrinkSteps = 12;
// Twelve steps leave about 0.42 of the size, so wrapped text of 24 stops near 10 even if it is
// still too large.
constexpr float ShrinkStep = 0.93F;

Font FontOf(const Letter& letter) { return letter.bold ? Font::Bold : Font::Medium; }

TextLine MakeLine(Letters letters, float emptySize) {
  TextLine line;
  for (const Letter& letter : letters) {
    const TextRun* last = line.runs.empty() ? nullptr : &line.runs.back();
    // A run is measured and drawn in one style, so any change of font, size or colour starts a new
    // one.
    if (!last || last->font != FontOf(letter) || last->size != letter.size ||
        last->color != letter.color) {
      line.runs.push_back({{}, FontOf(letter), letter.size, letter.color});
    }
    line.runs.back().text += fonts::ToUtf8(letter.code);
    line.size = std::max(line.size, letter.size);
  }
  for (TextRun& run : line.runs)
    line.width += run.width = fonts::Width(run.text, run.font, run.size);
  // Without letters there is no size to take, and a blank line would have no height.
  if (letters.empty()) line.size = emptySize;
  return line;
}

// How many letters go on the next line. A word that is too wide stays whole.
size_t LineLength(Letters letters, std::optional<float> width) {
  size_t fitting = 0;
  for (size_t i = 0;; ++i) {
    const bool lineEnds = i == letters.size() || letters[i].code == '\n';
    if (!lineEnds && letters[i].code != ' ') continue;
    // `fitting` is the last space before which everything fits. If "aa bb" fits and "aa bb cc"
    // does not, the check at the end returns 5, the space after "bb". While it is 0 no word has
    // been accepted yet, so the first one is taken whatever its width.
    if (width && fitting > 0 && MakeLine(letters.first(i), 0).width > *width) return fitting;
    if (lineEnds) return i;
    fitting = i;
  }
}

TextLine CutToWidth(Letters letters, float width, float emptySize) {
  TextLine line = MakeLine(letters, emptySize);
  for (std::vector<Letter> kept(letters.begin(), letters.end());
       line.width > width && kept.size() > 1;) {
    // Each turn drops a letter and overwrites the one before it: "Hello" becomes "Hel…", then
    // "He…". The last letter stays, so a lone ellipsis may still be wider than the box.
    kept.pop_back();
    kept.back().code = U'…';
    line = MakeLine(kept, emptySize);
  }
  return line;
}

std::vector<TextLine> Break(Letters rest, const Text& text, float width, float emptySize) {
  std::vector<TextLine> lines;
  for (;;) {
    const size_t length = LineLength(rest, text.wrap ? std::optional(width) : std::nullopt);
    TextLine line = text.overflow == Text::Overflow::Ellipsis
                        ? CutToWidth(rest.first(length), width, emptySize)
                        : MakeLine(rest.first(length), emptySize);
    line.baseline = lines.empty() ? fonts::CapHeight(Font::Medium, line.size)
                                  : lines.back().baseline + fonts::LineHeight(line.size);
    lines.push_back(std::move(line));
    if (length == rest.size()) return lines;
    // Skips the space or line break that ended the line. After a final line break `rest` is empty
    // and gives one more, blank line.
    rest = rest.subspan(length + 1);
  }
}

// Above 1 when the lines are too large for the box.
float Excess(const std::vector<TextLine>& lines, Vec2 box) {
  const float widest = std::ranges::max_element(lines, {}, &TextLine::width)->width;
  // Height counts from the top of the first capitals to the last baseline; what hangs below that
  // is not included.
  return std::max(widest / box.x, lines.back().baseline / box.y);
}

}  // namespace

std::vector<TextLine> LayOutText(const Text& text, Vec2 box) {
  std::vector<Letter> letters =
      ParseRichText(text.text, {.size = text.size, .bold = text.bold}, text.literal);
  float emptySize = text.size;
  std::vector<TextLine> lines = Break(letters, text, box.x, emptySize);
  // A box without width or height cannot be divided by in Excess, so its text keeps its size.
  if (text.overflow != Text::Overflow::Shrink || box.x <= 0 || box.y <= 0) return lines;

  // Smaller letters wrap differently, so wrapped text has to feel its way down.
  for (int step = 0; step < MostShrinkSteps && Excess(lines, box) > 1.001F; ++step) {
    // Unwrapped lines keep their breaks, so the size can go straight to the fit: an excess of 2
    // halves it.
    const float factor = text.wrap ? ShrinkStep : 1 / Excess(lines, box);
    for (Letter& letter : letters) letter.size *= factor;
    // Blank lines must shrink along with the letters, or they would keep their full height.
    emptySize *= factor;
    lines = Break(letters, text, box.x, emptySize);
  }
  return lines;
}

}  // namespace fern
