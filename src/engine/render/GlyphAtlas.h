#pragma once

#include <map>
#include <tuple>

#include "engine/core/Current.h"
#include "engine/render/Screen.h"
#include "engine/render/Typefaces.h"

namespace fern {

// Glyphs, rasterized at the sizes they are shown at and packed into one grey picture.
class GlyphAtlas : public Current<GlyphAtlas> {
 public:
  static constexpr int Side = 2048;

  struct Entry {
    // In pixels from the pen.
    Rect box;
    Rect uv;
  };
  // A bitmap that has a place but has not been sent to the graphics card.
  struct Upload {
    glm::ivec2 place;
    typefaces::Bitmap bitmap;
  };

  // The size to rasterize at: a text that grows or pulses must not fill the atlas.
  static float NearestSize(float pixelSize);

  // Arguments as for typefaces::Rasterize. Empty once the atlas is full.
  Entry Find(typefaces::GlyphId id, float pixelSize, float growth, float shift = 0);
  // Between frames.
  void ClearIfFull();

  std::vector<Upload> uploads;

 private:
  Entry Pack(const typefaces::Bitmap& bitmap);

  std::map<std::tuple<typefaces::GlyphId, float, float, float>, Entry> entries;
  glm::ivec2 cursor;
  int shelfHeight = 0;
};

}  // namespace fern
