#include "content/art/creatures/HidePainter.h"

#include "content/art/creatures/CreatureSculptor.h"
#include "content/art/shapes/Noise.h"
#include "engine/core/Random.h"

namespace fern::art {
namespace {

// One cell of a random mosaic whose cells are about a unit across.
struct Tile {
  Vec3 center;
  // 0 on the border with the next.
  float inset = 0;
  // In 0..1, the same all over the tile.
  float chance = 0;
};

Tile TileAt(Vec3 point) {
  Tile nearest;
  float first = 9;
  float second = 9;
  for (int i = 0; i < 8; ++i) {
    const glm::ivec3 cell = glm::ivec3(glm::floor(point)) + glm::ivec3(i & 1, i >> 1 & 1, i >> 2);
    const uint32_t bits = Rng((cell.x * 7919LL + cell.y) * 104729 + cell.z).Next();
    const Vec4 chances = Vec4(bits & 255, bits >> 8 & 255, bits >> 16 & 255, bits >> 24) / 255.0F;
    const Vec3 center = Vec3(cell) + (Vec3(chances) - 0.5F) * 0.7F;
    const float distance = glm::dot(center - point, center - point);
    second = std::min(second, std::max(first, distance));
    if (distance < first) nearest = {center, 0, chances.w};
    first = std::min(first, distance);
  }
  nearest.inset = std::sqrt(second) - std::sqrt(first);
  return nearest;
}

// Each scale is lit along its top and sits in a dark groove.
float ScaleShading(const Tile& scale, Vec3 point) {
  const float groove = Lerp(0.8F, 1.03F, scale.inset / 0.22F);
  return groove * (0.95F + 0.1F * scale.chance + 0.13F * (point.y - scale.center.y));
}

// The bands across the belly and throat, and the creases round a limb.
float Bands(float along) { return Lerp(0.76F, 1, std::abs(Repeat(along, 1) - 0.5F) / 0.16F); }

}  // namespace

Color HidePainter::operator()(const SkinSpot& spot) const {
  const Hide& hide = rig.anatomy.hide;
  const Vec3 inHead = rig.InHead(spot.position);
  const float onHead = 1 - SmoothStep(0.5F, 0.75F, Distance(inHead, {0, 0.1F, 0.55F}));
  const float scaleSize = rig.anatomy.belly.radius * (onHead > 0.5F ? 0.05F : 0.1F);
  const Tile scale = TileAt(spot.position / scaleSize);
  // Colours change from scale to scale rather than across one.
  const Vec3 at = Lerp(spot.position, scale.center * scaleSize, 0.7F);
  const float mottle = shapes::Fractal(at * (1.6F / hide.patternSize), 3);

  const float onTop =
      SmoothStep(0.1F, 0.9F, spot.normal.y + 0.35F * mottle) * (1 - 0.6F * spot.mark);
  const float stocking =
      spot.mark * SmoothStep(0.55F, 0.1F, at.y / rig.HipHeight() + 0.15F * mottle);
  Color color = Lerp(Rgb(hide.flank), Rgb(hide.back), std::max(onTop, 0.75F * stocking));
  const float underside = Underside(spot, 0.2F * mottle + 0.1F * (scale.chance - 0.5F));
  color = Lerp(color, Rgb(hide.belly), underside);
  const float marking = Marking(spot, at, hide.patternSize * (onHead > 0.5F ? 0.45F : 1));
  color = Lerp(color, Rgb(hide.marking), marking * (1 - underside) * (1 - 0.45F * onHead));
  color = Lerp(color, spot.tint, spot.tint.a) * (1 + 0.16F * mottle);

  const float banded = SmoothStep(0.6F, 1, underside) * (1 - spot.mark) * (1 - onHead);
  const float along = (spot.position.z + 0.6F * spot.position.y) / (2.2F * scaleSize);
  color *=
      Lerp(ScaleShading(scale, spot.position / scaleSize), Bands(along + mottle), banded * 0.8F);

  const Color flesh = Lerp(Rgb(0x2E080C), Rgb(0xA63A42), InverseLerp(0.25F, 0.75F, inHead.z));
  const bool tongue = spot.piece == CreatureSculptor::JawPiece && spot.tint.r > 0.7F;
  color = Lerp(color, tongue ? Lerp(flesh, spot.tint, spot.tint.a * inHead.z * 1.4F) : flesh,
               Mouth(spot, inHead));
  return color * Lerp(0.42F, 1.04F, spot.openness);
}

float HidePainter::Underside(const SkinSpot& spot, float jitter) const {
  const float trunk = SmoothStep(-0.22F, -0.55F, spot.normal.y + jitter);
  const float innerLimb = 0.55F * SmoothStep(-0.2F, -0.9F, spot.normal.x + jitter);
  const float jawSide = spot.piece == CreatureSculptor::JawPiece ? 0.3F : 0;
  return std::max(Lerp(trunk, innerLimb, spot.mark), jawSide);
}

float HidePainter::Marking(const SkinSpot& spot, Vec3 at, float size) const {
  const Vec3 point = at / size;
  const float warp = shapes::Noise(point * 1.1F + 7.0F);
  // Markings are boldest on the back, and thin out down the flanks.
  const float bold = InverseLerp(-0.45F, 0.8F, spot.normal.y);
  switch (rig.anatomy.hide.pattern) {
    case Pattern::Stripes: {
      const float along =
          spot.mark > 0.5F ? 1.5F * point.y + 0.7F * point.z : point.z + 0.2F * point.y;
      const float band = std::abs(Repeat(along + 0.3F * warp, 1) - 0.5F);
      return 0.85F * SmoothStep(0.03F, -0.03F,
                                band - 0.36F * bold + 0.04F + 0.06F * shapes::Noise(point * 4.0F));
    }
    case Pattern::Spots: {
      const Tile tile = TileAt(point * 1.6F);
      const float out = Distance(tile.center, point * 1.6F) + 0.1F * warp;
      return 0.85F * SmoothStep(0.04F, -0.04F, out - 0.22F - 0.3F * bold);
    }
    case Pattern::Blotches:
      return 0.75F *
             SmoothStep(0.04F, 0.14F, TileAt(point + 0.25F * warp).inset - 0.3F * (1 - bold));
    case Pattern::Embers:
      return SmoothStep(0.1F, 0.02F, TileAt(point + 0.3F * warp).inset + 0.04F * warp);
  }
  return 0;
}

// The faces that the jaws turn to each other, and the throat that the closed jaw hides.
float HidePainter::Mouth(const SkinSpot& spot, Vec3 inHead) const {
  const HeadAnatomy& head = rig.anatomy.head;
  if (Distance(inHead, {0, 0, 0.6F}) > 0.5F) return 0;
  const float above = inHead.y - CreatureSculptor::LipHeight(head, inHead.z);
  const Vec3 normal = glm::conjugate(rig.headTilt) * spot.normal;
  if (spot.piece == CreatureSculptor::JawPiece) {
    return SmoothStep(-0.012F, -0.004F, above) * SmoothStep(0.2F, 0.27F, inHead.z);
  }
  const float hidden = SmoothStep(0.004F, -0.006F, jaw.Distance(spot.position) / head.length);
  const float palate =
      SmoothStep(0.014F, 0.004F, std::abs(above)) * SmoothStep(0.3F, 0.36F, inHead.z);
  return std::max(hidden * SmoothStep(0.2F, 0.5F, normal.z - normal.y * (above > -0.05F)), palate);
}

}  // namespace fern::art
