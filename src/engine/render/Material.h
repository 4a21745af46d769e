#pragma once

#include "engine/render/Texture.h"

namespace fern {

enum class Blend {
  Opaque,
  // Opaque where the texture is, and absent where it is clear, in its shadow too: for leaves.
  Cutout,
  Transparent,
  Additive,
};

// Fine pattern that needs no texture coordinates. On an opaque material a vertex's alpha is how
// much of it shows, so teeth and eyes take alpha 0.
enum class Detail {
  None,
  // Reptile skin; stays put on a skinned mesh.
  Scales,
  // Soil and grass, projected from above.
  Ground,
  // Stone and bark, on faces at any angle. A negative uv gives it a grain: that many times as
  // fine across (x) and upwards (y).
  Rock,
  // Moving ripples that mirror the sky and the sun, for a level surface.
  Water,
};

// How a surface looks. Every renderer has its own copy. The surface's colour is
// `color` x the vertex colour x the texture.
struct Material {
  Color color{1};
  Texture texture;
  Vec2 textureScale{1};
  Vec2 textureOffset;
  // Added to the offset every second of game time.
  Vec2 textureScroll;
  Blend blend = Blend::Opaque;
  // Ignores light and shadow, but not haze.
  bool unlit = false;
  // The back is lit like the front, and sunlight shines through.
  bool twoSided = false;
  // How much of the scene's haze lies on it.
  float haze = 1;
  // 0 is matt; towards 1 it has a tight highlight and mirrors the sky at its edges.
  float gloss = 0;
  // 1 tints the highlight and the mirrored sky with the surface's colour.
  float metal = 0;
  // Light that it gives off, whatever its colour.
  Color emissive{0, 0, 0, 1};
  Detail detail = Detail::None;
  // Metres (of the mesh, before scaling) from one scale, clod or ripple to the next.
  float detailSize = 0.1F;
  float detailStrength = 1;
  // Metres by which a vertex whose uv.x is 1 sways; one whose uv.x is 0 stands still. A cutout
  // needs its uv for the texture and goes by the vertex's alpha instead.
  float wind = 0;
  // A rim round the silhouette, this many pixels wide at 720 lines.
  float outlineWidth = 0;
  Color outlineColor{1};

  bool operator==(const Material&) const = default;
};

}  // namespace fern
