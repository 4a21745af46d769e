/*
 * Turns tagged text into a flat list of styled letters. The styles form a stack with the base at
 * the bottom: an opening tag pushes a changed copy of the top, a closing tag pops it, and a letter
 * copies whatever is on top.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/render/Font.h"

namespace fern {
namespace {

std::optional<unsigned> Number(std::string_view digits, int base) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  // The whole string has to be a number: "12px" gives nothing, nor does an empty string or a value
  // too large for `unsigned`.
  if (error != std::errc() || end != digits.end()) return {};
  return value;
}

std::optional<Color> ColorNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, unsigned> Names[] = {
      {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF5A4A},
      {"green", 0x7ED957}, {"yellow", 0xFFD640}, {"orange", 0xFFA028}};
  for (const auto& [known, hex] : Names) {
    if (name == known) return Rgb(hex);
  }
  const auto hex = name.starts_with('#') ? Number(name.substr(1), 16) : std::nullopt;
  if (hex && name.size() == 7) return Rgb(*hex);
  // Alpha comes last: "#FF000080" is the colour FF0000 with an alpha of 128/255, about 0.5.
  if (hex && name.size() == 9) return Rgb(*hex >> 8, (*hex & 255) / 255.0F);
  return {};
}

// Whether `tag`, the text between two angle brackets, is one.
bool ApplyTag(std::string_view tag, std::vector<Letter>& styles) {
  // Closing tags undo the latest opening tag, whichever it was. The base is never popped, so
  // `styles.back()` stays valid.
  if (tag == "/b" || tag == "/size" || tag == "/color") {
    if (styles.size() > 1) styles.pop_back();
    return true;
  }
  Letter style = styles.back();
  if (tag == "b") {
    style.bold = true;
  } else if (tag.starts_with("size=") && Number(tag.substr(5), 10)) {
    style.size = std::min(*Number(tag.substr(5), 10), 300U);
  } else if (tag.starts_with("color=") && ColorNamed(tag.substr(6))) {
    style.color = ColorNamed(tag.substr(6));
  } else {
    return false;
  }
  styles.push_back(style);
  return true;
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, const Letter& base, bool literal) {
  std::vector<Letter> letters;
  std::vector<Letter> styles{base};
  while (!text.empty()) {
    // Without a closing bracket, or with an unknown tag, the '<' becomes a letter and parsing goes
    // on right after it.
    const size_t close = !literal && text.front() == '<' ? text.find('>') : text.npos;
    if (close != text.npos && ApplyTag(text.substr(1, close - 1), styles)) {
      text.remove_prefix(close + 1);
    } else {
      letters.emplace_back(styles.back()).code = fonts::TakeCharacter(text);
    }
  }
  return letters;
}

}  // namespace fern
