#pragma once

#include "content/art/creatures/Rig.h"
#include "content/art/figures/Figure.h"

namespace fern::art {

// Colours a creature's skin: dark above and pale below, its markings, its scales and its mouth.
// Its alpha is how much of the material's fine scales shows there: the head's, which are too fine
// for the texture.
class HidePainter {
 public:
  // The size of the head's scales, in head lengths.
  static constexpr float HeadScale = 0.03F;

  HidePainter(const Rig& rig, Sculpture jaw) : rig(rig), jaw(std::move(jaw)) {}

  Color operator()(const SkinSpot& spot) const;

 private:
  Color Pigment(const SkinSpot& spot, Vec3 at, float mottle, float underside, float onHead) const;
  // A factor on the brightness.
  float Wrinkles(const SkinSpot& spot, float jitter) const;
  // These give how much of the spot is covered, in 0..1.
  float Underside(const SkinSpot& spot, float jitter) const;
  float Marking(const SkinSpot& spot, Vec3 at, float size) const;
  float Mouth(const SkinSpot& spot, Vec3 inHead) const;

  const Rig& rig;
  Sculpture jaw;
};

}  // namespace fern::art
