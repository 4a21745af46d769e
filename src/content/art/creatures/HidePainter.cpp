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

// Darker towards the throat. The tongue is the jaw's one red form.
Color Flesh(const SkinSpot& spot, Vec3 inHead) {
  const Color flesh = Lerp(Rgb(0x2E080C), Rgb(0x8E3238), InverseLerp(0.25F, 0.75F, inHead.z));
  const bool tongue = spot.piece == CreatureSculptor::JawPiece && spot.tint.r > 1.8F * spot.tint.g;
  return Lerp(flesh, spot.tint, tongue ? spot.tint.a * inHead.z * 1.4F : 0);
}

}  // namespace

Color HidePainter::operator()(const SkinSpot& spot) const {
  const Anatomy& anatomy = rig.anatomy;
  const Vec3 inHead = rig.InHead(spot.position);
  const float onHead = 1 - SmoothStep(0.5F, 0.75F, Distance(inHead, {0, 0.1F, 0.55F}));
  const float scaleSize = anatomy.belly.radius * 0.095F;
  const Tile scale = TileAt(spot.position / scaleSize);
  // Colours change from scale to scale rather than across one. The head's scales are too fine for
  // its share of the texture: there they are the material's, and the colours run smoothly.
  const Vec3 at = Lerp(spot.position, scale.center * scaleSize, 0.7F * (1 - onHead));
  const float mottle = shapes::Fractal(at * (1.6F / anatomy.hide.patternSize), 3);
  const float underside = Underside(spot, 0.2F * mottle + 0.1F * (scale.chance - 0.5F));

  const float banded = 0.8F * SmoothStep(0.6F, 1, underside) * (1 - spot.mark) * (1 - onHead);
  const float band = (spot.position.z + 0.6F * spot.position.y) / (2.2F * scaleSize) + mottle;
  const float relief =
      Lerp(Lerp(ScaleShading(scale, spot.position / scaleSize), Bands(band), banded) *
               Wrinkles(spot, mottle),
           1, onHead);
  const bool beak = anatomy.head.beak > 0 && inHead.z > anatomy.head.beak && spot.tint.a > 0.9F;
  const Color skin = Pigment(spot, at, mottle, underside, onHead) * (beak ? 1 : relief);
  const float mouth = Mouth(spot, inHead);
  const Color color = Lerp(skin, Flesh(spot, inHead), mouth) * Lerp(0.42F, 1.04F, spot.openness);
  return {Vec3(color), onHead * (1 - mouth) * !beak};
}

Color HidePainter::Pigment(const SkinSpot& spot, Vec3 at, float mottle, float underside,
                           float onHead) const {
  const Hide& hide = rig.anatomy.hide;
  const float onTop =
      SmoothStep(0.1F, 0.9F, spot.normal.y + 0.35F * mottle) * (1 - 0.6F * spot.mark);
  const float stocking =
      spot.mark * SmoothStep(0.55F, 0.1F, at.y / rig.HipHeight() + 0.15F * mottle);
  const float lowFlank = 0.35F * SmoothStep(0.35F, -0.35F, spot.normal.y) * (1 - 0.7F * spot.mark);
  const float marking = Marking(spot, at, hide.patternSize * (onHead > 0.5F ? 0.45F : 1));
  Color color = Lerp(Rgb(hide.flank), Rgb(hide.back), std::max(onTop, 0.75F * stocking));
  color = Lerp(color, Rgb(hide.belly), std::max(underside, lowFlank));
  color = Lerp(color, Rgb(hide.marking), marking * (1 - underside) * (1 - 0.45F * onHead));
  return Lerp(color, spot.tint, spot.tint.a) * (1 + 0.16F * mottle);
}

// Loose skin gathers in folds down the neck, and round the joints of the limbs.
float HidePainter::Wrinkles(const SkinSpot& spot, float jitter) const {
  const Anatomy& anatomy = rig.anatomy;
  const float spacing = anatomy.chest.radius * 0.24F;
  const Vec3 throat = rig.NeckPoint(0);
  const Vec3 up = Normalized(rig.NeckPoint(1) - PositionOf(anatomy.chest));
  float along = glm::dot(spot.position, up);
  float strength = SmoothStep(
      1.3F, 0.4F, std::abs(glm::dot(spot.position - throat, up) / anatomy.neck[0].radius - 0.5F));
  if (spot.mark > 0.5F) {
    const LimbAnatomy& limb = spot.position.z > anatomy.belly.z + anatomy.belly.radius * 0.3F
                                  ? anatomy.fore
                                  : anatomy.hind;
    along = spot.position.y * 1.7F;
    strength = SmoothStep(limb.middle.y, limb.ankle.y, spot.position.y);
  }
  const float fold = Repeat(along / spacing + 1.1F * jitter, 1);
  return Lerp(1, Bands(fold) + 0.1F * (0.5F - std::abs(fold - 0.5F)),
              strength * SmoothStep(0.8F, 0.3F, spot.normal.y));
}

float HidePainter::Underside(const SkinSpot& spot, float jitter) const {
  const float trunk = SmoothStep(-0.22F, -0.55F, spot.normal.y + jitter);
  // Only the inside of the thigh and the upper arm is pale: lower down, where the far legs show
  // between the near ones, it would read as another material.
  const float innerLimb = 0.55F * SmoothStep(-0.2F, -0.9F, spot.normal.x + jitter) *
                          SmoothStep(0.4F, 0.75F, spot.position.y / rig.HipHeight());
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
      return 0.8F * bold *
             SmoothStep(0.04F, 0.14F, TileAt(point + 0.25F * warp).inset - 0.3F * (1 - bold));
    case Pattern::Armour: {
      const float plate = TileAt(point).inset;
      return SmoothStep(-0.05F, 0.1F, spot.normal.y) * (1 - spot.mark) *
             (SmoothStep(0.13F, 0.04F, plate) + 0.3F * SmoothStep(0.5F, 0.1F, plate));
    }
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
    // The lip keeps the skin's colour: there is little jaw beneath it.
    const float depth =
        -jaw.Distance(rig.OnHead(inHead - axis::Up * (above + 0.03F))) / head.length;
    // A beak is horn to its edge, with no flesh along it.
    return SmoothStep(-0.012F, -0.004F, above) * SmoothStep(0.2F, 0.27F, inHead.z) *
           SmoothStep(0.008F, 0.018F, depth) * (head.beak == 0 || inHead.z < head.beak);
  }
  const float hidden = SmoothStep(0.004F, -0.006F, jaw.Distance(spot.position) / head.length);
  const float palate = SmoothStep(0.014F, 0.004F, std::abs(above)) *
                       SmoothStep(0.3F, 0.36F, inHead.z) *
                       (head.beak == 0 || inHead.z < head.beak + 0.03F);
  return std::max(hidden * SmoothStep(0.2F, 0.5F, normal.z - normal.y * (above > -0.05F)), palate);
}

}  // namespace fern::art
