/*
 * Rasterizes each glyph once for a given size, growth and shift, and packs it into a square
 * picture, left to right on shelves that stack downwards. Find returns the place at once, while
 * the bitmap waits in `uploads`.
 */
#include "engine/render/GlyphAtlas.h"

#include <utility>

namespace fern {
namespace {

// A clear rim keeps filtering from reaching the neighbours.
typefaces::Bitmap WithRim(const typefaces::Bitmap& bitmap) {
  // The corner moves out with the rim, so the glyph itself stays where it was.
  typefaces::Bitmap padded{bitmap.size + 2, bitmap.corner - 1};
  padded.coverage.resize(static_cast<size_t>(padded.size.x) * padded.size.y);
  for (ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
    std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                padded.coverage.begin() + (row + 1) * padded.size.x + 1);
  }
  return padded;
}

}  // namespace

float GlyphAtlas::NearestSize(float pixelSize) {
  // Larger sizes take coarser steps: 50 becomes 52, and 100 becomes 96.
  const float step = pixelSize <= 48 ? 1 : pixelSize <= 96 ? 4 : 16;
  return std::clamp(std::round(pixelSize / step) * step, 4.0F, 256.0F);
}

GlyphAtlas::Entry GlyphAtlas::Find(typefaces::GlyphId id, float pixelSize, float growth,
                                   float shift) {
  const auto [entry, isNew] = entries.try_emplace({id, pixelSize, growth, shift});
  if (isNew) entry->second = Pack(typefaces::Rasterize(id, pixelSize, growth, shift));
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const typefaces::Bitmap& bitmap) {
  if (bitmap.coverage.empty()) return {};
  typefaces::Bitmap padded = WithRim(bitmap);
  const glm::ivec2 size = padded.size;
  // A glyph too wide for the rest of the shelf opens a new one, below the tallest glyph of the
  // old.
  if (cursor.x + size.x > Side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  shelfHeight = std::max(shelfHeight, size.y);
  if (cursor.y + size.y > Side) return {};
  const Vec2 topLeft = Vec2(cursor) / float{Side};
  const Vec2 bottomRight = Vec2(cursor + size) / float{Side};
  // The box counts upwards and the picture's rows downwards, so the lower corner of the box takes
  // the larger v.
  const Entry entry{{padded.corner, padded.corner + size},
                    {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
  uploads.push_back({cursor, std::move(padded)});
  cursor.x += size.x;
  return entry;
}

void GlyphAtlas::ClearIfFull() {
  // Early, so that the frame to come still finds room.
  if (cursor.y + shelfHeight < Side * 3 / 4) return;
  // Places are handed out anew from here, so entries and waiting uploads must go together with the
  // cursor.
  entries.clear();
  uploads.clear();
  cursor = {};
  shelfHeight = 0;
}

}  // namespace fern
