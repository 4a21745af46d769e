/*
 * Turns UTF-8 text into lines of placed glyphs, and glyphs into grey bitmaps, by way of FreeType.
 * One library, made on first use, holds the open faces and remembers for each font and character
 * which glyph stands for it and how wide it is. Shape works in fractions of the em and so needs no
 * size; Rasterize sets a pixel size on the same faces and loads the outline afresh.
 */
#include "engine/render/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <array>
#include <bit>
#include <filesystem>
#include <unordered_map>

#include "engine/render/Typefaces.h"

namespace fern {
namespace {

// In the order of Font, and then the fallback.
constexpr std::array Files = {"LeagueSpartan-Medium.otf", "LeagueSpartan-Bold.otf",
                              "FontAwesome.otf", "DejaVuSans.ttf"};
// Being the last index, it is also the number of Font values, and so the number of tables in
// `known`.
constexpr int Fallback = Files.size() - 1;
constexpr char32_t Replacement = 0xFFFD;

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

// Faces stand in the order of Files, so a Font cast to int finds its face as well as its table.
class Library {
 public:
  // Measured in ems. Advance and height stay 0 if the glyph cannot be loaded.
  struct Character {
    typefaces::GlyphId id;
    float advance = 0;
    float height = 0;
  };

  Library() {
    // The fonts lie beside the folder of the executable: /opt/game/bin/game looks below
    // /opt/game/share.
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                        "share/fernfall/fonts";
    if (FT_Init_FreeType(&freeType)) throw std::runtime_error("cannot start FreeType");
    for (size_t i = 0; i < Files.size(); ++i) {
      const auto file = folder / Files[i];
      if (FT_New_Face(freeType, file.c_str(), 0, &faces[i]) == 0) continue;
      // A constructor that throws gets no destructor call, so FreeType is shut down here, along
      // with the faces opened so far.
      FT_Done_FreeType(freeType);
      throw std::runtime_error("cannot read the font " + file.string());
    }
  }
  ~Library() { FT_Done_FreeType(freeType); }

  const Character& Find(char32_t code, Font font) {
    // Later insertions into an unordered_map leave references to its elements valid, so callers
    // may keep the result.
    const auto [entry, isNew] = known[static_cast<int>(font)].try_emplace(code);
    if (isNew) entry->second = Measure(Choose(code, font));
    return entry->second;
  }

  float Kerning(typefaces::GlyphId left, typefaces::GlyphId right) const {
    // Glyph indices mean something only within their own face, so a pair from two faces has no
    // kerning.
    if (left.face != right.face) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(faces[left.face], left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / faces[left.face]->units_per_EM;
  }

  FT_Library freeType = nullptr;
  std::array<FT_Face, Files.size()> faces{};

 private:
  typefaces::GlyphId Choose(char32_t code, Font font) const {
    for (const int face : {static_cast<int>(font), static_cast<int>(Font::Icons), Fallback}) {
      // FreeType answers 0 for a character that the face lacks.
      if (const unsigned index = FT_Get_Char_Index(faces[face], code)) return {face, index};
    }
    return {Fallback, FT_Get_Char_Index(faces[Fallback], Replacement)};
  }

  Character Measure(typefaces::GlyphId id) const {
    FT_Face face = faces[id.face];
    // Unscaled metrics are in font units, so the size that Rasterize last set on the face does not
    // matter.
    if (FT_Load_Glyph(face, id.index, FT_LOAD_NO_SCALE)) return {id};
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float em = face->units_per_EM;
    return {id, metrics.horiAdvance / em, metrics.horiBearingY / em};
  }

  std::array<std::unordered_map<char32_t, Character>, Fallback> known;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// Widens the outline by `pixels` on every side and puts the new glyph in place of the old, which
// the stroker frees. Without a stroker the glyph stays as it was.
void Fatten(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(TheLibrary().freeType, &stroker)) return;
  FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

typefaces::Bitmap Copy(const FT_BitmapGlyphRec& glyph) {
  const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
  // FreeType gives the top edge above the baseline, while `corner` is the lower left: a top of 10
  // with 12 rows puts it at -2.
  typefaces::Bitmap bitmap{size, {glyph.left, glyph.top - size.y}};
  for (ptrdiff_t row = 0; row < size.y; ++row) {
    // Rows may be padded in memory, so the pitch leads from one to the next, not the width.
    const uint8_t* first = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), first, first + size.x);
  }
  return bitmap;
}

}  // namespace

typefaces::Line typefaces::Shape(std::string_view text, Font font) {
  Library& library = TheLibrary();
  Line line;
  while (!text.empty()) {
    // TakeCharacter removes at least one byte of a text that is not empty, malformed or not, so
    // the loop ends.
    const Library::Character& character = library.Find(fonts::TakeCharacter(text), font);
    // Kerning moves the pen before the glyph is placed, so it shifts this glyph and all after it.
    if (!line.glyphs.empty()) line.width += library.Kerning(line.glyphs.back().id, character.id);
    line.glyphs.push_back({character.id, line.width});
    line.width += character.advance;
  }
  return line;
}

typefaces::Bitmap typefaces::Rasterize(GlyphId id, float pixelSize, float growth, float shift) {
  FT_Face face = TheLibrary().faces[id.face];
  FT_Glyph glyph = nullptr;
  // At 72 dots an inch a point is a pixel, which makes `pixelSize` the height of the em in pixels.
  if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) ||
      FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (growth > 0) Fatten(glyph, growth);
  FT_Vector origin{Fixed(shift), 0};
  Bitmap bitmap;
  // On success the bitmap replaces the outline and frees it; on failure the outline remains.
  // Either way one glyph is left to release below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

namespace fonts {

float Width(std::string_view text, Font font, float size) {
  return typefaces::Shape(text, font).width * size;
}

float CapHeight(Font font, float size) { return TheLibrary().Find(U'H', font).height * size; }

char32_t TakeCharacter(std::string_view& text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte count the bytes: none for ASCII, 2 to 4 for a longer
  // character. A single one marks a continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;
  // Keeps the payload bits of the lead: C3 A9 gives 3, and then 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, to be read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::string ToUtf8(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
  std::string bytes(length, '\0');
  for (int i = length - 1; i > 0; --i, character >>= 6) {
    bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
  }
  // The low byte of the shifted mask holds `length` leading ones and a zero: for 2 bytes it is
  // 0xC0, and 0xE9, with 3 left over, starts with 0xC3.
  bytes[0] = static_cast<char>((0xFF00 >> length) | character);
  return bytes;
}

}  // namespace fonts
}  // namespace fern
