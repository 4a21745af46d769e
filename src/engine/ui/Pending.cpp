// Stands in until the painter and the fonts have their sources.
#include "engine/render/Painter.h"
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace fern {
// These definitions are weak, so a strong one with the same signature replaces it at link time.
[[gnu::weak]] void Painter::Box(const Rect&, const BoxStyle&) {}
[[gnu::weak]] void Painter::Arc(Vec2, float, float, float, float, Color) {}
[[gnu::weak]] float Painter::Text(std::string_view, Vec2, const GlyphStyle&) { return 0; }
// `PaintIcon` puts a floor under this zero before dividing by it.
[[gnu::weak]] float fonts::Width(std::string_view, Font, float) { return 0; }
[[gnu::weak]] float fonts::CapHeight(Font, float) { return 0; }
// Takes one byte and needs a text that isn't empty, which the loop in `ParseRichText` ensures.
[[gnu::weak]] char32_t fonts::TakeCharacter(std::string_view& t) {
  char c = t[0];
  t.remove_prefix(1);
  return c;
}
[[gnu::weak]] std::string fonts::ToUtf8(char32_t c) { return std::string(1, c); }
}  // namespace fern
