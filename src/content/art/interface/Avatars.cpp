/*
 * Paints round portraits of hunters from a table of colours and features. Avatar picks a row and
 * names a picture after it; the picture's maker lays the backdrop, then the head, face and hat on
 * one Stencil. Later fills cover earlier ones, so the order of calls, and of fills within each
 * painter, decides what is in front. Coordinates have x to the right and y up, with the eyes at
 * about y = 0, and mirrored shapes are given for the positive x side.
 */
#include <fmt/core.h>

#include "content/art/interface/Emblems.h"
#include "content/art/interface/Stencil.h"

namespace fern::art {
namespace {

using S = Stencil;

enum class Hat { None, Brimmed, Helmet, Bandana };
enum class Hair { Short, Long, Braids, Beard };
enum class Mark { None, Shades, Paint, Patch };

// Colours are plain 0xRRGGBB numbers, which lets the table below be constexpr; they pass through
// Rgb when painted. The table fills the fields by position, so reordering them here would swap
// colours without an error.
struct Hunter {
  unsigned backdrop;
  unsigned skin;
  unsigned hairColor;
  unsigned hatColor;
  unsigned shirt;
  Hat hat;
  Hair hair;
  Mark mark;
};

// There must be as many rows as AvatarCount: surplus rows do not compile, while lacking ones would
// be filled with zeros and come out black. The zero hat colour goes with Hat::None, for which
// PaintHat paints nothing.
constexpr Hunter Hunters[AvatarCount] = {
    {0x58B070, 0xF0B88C, 0x5A3418, 0x9A6232, 0xC8A868, Hat::Brimmed, Hair::Beard, Mark::None},
    {0x48A8D8, 0xF8CCA8, 0xC84A1C, 0xEAD8A8, 0x5C7A40, Hat::Helmet, Hair::Braids, Mark::Paint},
    {0xF0A838, 0x8A5434, 0x1C1412, 0xD83A2C, 0x3C5A48, Hat::Bandana, Hair::Short, Mark::None},
    {0xB068D0, 0xC8885C, 0x221820, 0x2CA898, 0xB85C30, Hat::Bandana, Hair::Long, Mark::None},
    {0xE06848, 0xF0C0A0, 0xE8E8E0, 0xEAD8A8, 0x8A7A50, Hat::Helmet, Hair::Beard, Mark::Patch},
    {0x38B0A8, 0xF8D0B0, 0xF0C848, 0x5A4630, 0x385878, Hat::Brimmed, Hair::Long, Mark::Shades},
    {0x6078D8, 0xE8B880, 0x18181C, 0, 0x4A5A34, Hat::None, Hair::Short, Mark::Shades},
    {0x98C040, 0x744428, 0x201410, 0xC8A060, 0xD8A030, Hat::Brimmed, Hair::Braids, Mark::None},
};

const Color Dark = Rgb(0x20140E);

// Lit from above.
void Shaded(Stencil& stencil, const S::Field& shape, unsigned color, float light = 1) {
  // `light` scales both ends of the gradient: 0.5 gives 0.56 of the colour at the top and 0.39 at
  // the bottom.
  stencil.Fill(shape, Rgb(color) * Color(Vec3(1.12F * light), 1),
               Rgb(color) * Color(Vec3(0.78F * light), 1));
}

S::Field Above(float y, S::Field shape) {
  // Fields are negative inside a shape, so the larger of two is their overlap. With y = 0.28, a
  // point at 0.2 gets at least 0.08 and falls outside. The copies captured keep the returned field
  // valid after this call.
  return [=](Vec2 p) { return std::max(shape(p), y - p.y); };
}

void PaintHead(Stencil& stencil, const Hunter& who) {
  // Long hair goes first, so that shirt, neck and face lie over it.
  if (who.hair == Hair::Long)
    Shaded(stencil, S::Stroke({0, 0.14F}, {0, -0.3F}, 0.52F, 0.56F), who.hairColor);
  Shaded(stencil, S::Stroke({-0.36F, -1}, {0.36F, -1}, 0.4F), who.shirt);
  Shaded(stencil, S::Stroke({0, -0.3F}, {0, -0.62F}, 0.18F), who.skin, 0.85F);
  // Reaches up to y = 0.64 while the face painted over it stops at 0.46, which leaves a cap of
  // hair even without a hat.
  Shaded(stencil, S::Disc({0, 0.17F}, 0.47F), who.hairColor);
  Shaded(stencil, S::Mirrored(S::Disc({0.41F, -0.04F}, 0.09F)), who.skin, 0.92F);
  Shaded(stencil, S::Stroke({0, 0.06F}, {0, -0.15F}, 0.4F, 0.35F), who.skin);
  Shaded(stencil, S::Stroke({-0.36F, 0.27F}, {0.2F, 0.47F}, 0.06F, 0.14F), who.hairColor);
  if (who.hair == Hair::Braids) {
    // The discs overlap and shrink downwards, from 0.11 to 0.07, so they read as one plait.
    Shaded(
        stencil,
        S::Mirrored(S::Union({S::Disc({0.44F, -0.24F}, 0.11F), S::Disc({0.46F, -0.41F}, 0.1F),
                              S::Disc({0.45F, -0.56F}, 0.09F), S::Disc({0.43F, -0.69F}, 0.07F)})),
        who.hairColor);
  }
  if (who.hair == Hair::Beard) {
    // The second stroke starts at x = 0 and meets its mirror image there, making one moustache.
    Shaded(stencil,
           S::Mirrored(S::Union({S::Stroke({0.37F, -0.1F}, {0.1F, -0.42F}, 0.04F, 0.18F),
                                 S::Stroke({0, -0.23F}, {0.2F, -0.28F}, 0.06F)})),
           who.hairColor);
  }
}

void PaintFace(Stencil& stencil, const Hunter& who) {
  stencil.Fill(S::Mirrored(S::Stroke({0.14F, 0}, {0.19F, 0.005F}, 0.058F)), colors::White);
  stencil.Fill(S::Mirrored(S::Disc({0.16F, 0}, 0.046F)), Dark);
  Shaded(stencil, S::Mirrored(S::Stroke({0.1F, 0.125F}, {0.27F, 0.13F}, 0.03F, 0.018F)),
         who.hairColor, 0.8F);
  Shaded(stencil, S::Stroke({0, -0.05F}, {0, -0.14F}, 0.025F, 0.055F), who.skin, 0.84F);
  // The part of the disc below y = -0.29: a smile with a flat top, 0.08 deep. It lies where a
  // beard would cover it, so the face has to be painted after the head.
  stencil.Fill(
      [](Vec2 p) {
        return std::max(S::Disc({0, -0.22F}, 0.15F)(p), p.y + 0.29F);
      },
      colors::White);
  // Marks come after the eyes in order to hide them. The upper stroke of the shades runs from the
  // middle outwards, so mirrored it is both bridge and arms.
  if (who.mark == Mark::Shades) {
    stencil.Fill(S::Mirrored(S::Union({S::Stroke({0.15F, -0.01F}, {0.22F, 0}, 0.11F),
                                       S::Stroke({0, 0.06F}, {0.39F, 0.06F}, 0.022F)})),
                 Dark);
  } else if (who.mark == Mark::Paint) {
    stencil.Fill(S::Mirrored(S::Union({S::Stroke({0.16F, -0.12F}, {0.33F, -0.1F}, 0.02F),
                                       S::Stroke({0.18F, -0.19F}, {0.32F, -0.17F}, 0.02F)})),
                 Rgb(0x3C6A30));
  } else if (who.mark == Mark::Patch) {
    // Not mirrored: the patch covers one eye and its strap slants across the brow.
    stencil.Fill(
        S::Union({S::Disc({0.17F, 0}, 0.11F), S::Stroke({-0.2F, 0.26F}, {0.39F, -0.06F}, 0.02F)}),
        Dark);
  }
}

void PaintHat(Stencil& stencil, const Hunter& who) {
  if (who.hat == Hat::Bandana) {
    // A band with two loose ends on one side, and no crown, so the hair shows above it.
    Shaded(stencil,
           S::Union({S::Stroke({-0.38F, 0.29F}, {0.38F, 0.29F}, 0.085F),
                     S::Stroke({0.44F, 0.29F}, {0.72F, 0.36F}, 0.04F, 0.07F),
                     S::Stroke({0.44F, 0.27F}, {0.66F, 0.08F}, 0.04F, 0.07F)}),
           who.hatColor);
  } else if (who.hat != Hat::None) {
    const bool helmet = who.hat == Hat::Helmet;
    const S::Field crown = helmet
                               ? S::Disc({0, 0.3F}, 0.49F)
                               : S::Mirrored(S::Stroke({0.22F, 0.3F}, {0.14F, 0.58F}, 0.25F, 0.2F));
    // Uncut, the helmet's disc would reach down to y = -0.19, over the eyes.
    Shaded(stencil, Above(0.28F, crown), who.hatColor);
    Shaded(stencil, S::Stroke({-0.42F, 0.37F}, {0.42F, 0.37F}, 0.06F), who.hatColor, 0.5F);
    // The same stroke makes both brims: its outer end drops to 0.2 on the helmet and rises to 0.34
    // on the hat.
    Shaded(stencil,
           S::Mirrored(S::Stroke({0, 0.27F}, {0.68F, helmet ? 0.2F : 0.34F}, 0.07F, 0.045F)),
           who.hatColor, 0.9F);
  }
}

}  // namespace

Sprite Avatar(int index) {
  // Clamped before the name is made, so an index out of range shares the nearest portrait instead
  // of reading past the table.
  index = std::clamp(index, 0, AvatarCount - 1);
  // The row is copied into the maker, which therefore does not depend on this call's variables.
  const Asset<Picture> picture(fmt::format("avatar/{}", index), [who = Hunters[index]] {
    Stencil stencil(192);
    Shaded(stencil, S::Disc({}, 2), who.backdrop);
    PaintHead(stencil, who);
    PaintFace(stencil, who);
    PaintHat(stencil, who);
    return stencil.Finish();
  });
  return Sprite::Of(picture, Sprite::Round);
}

}  // namespace fern::art
