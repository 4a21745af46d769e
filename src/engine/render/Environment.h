#pragma once

#include "engine/scene/Scene.h"

namespace fern {

// The light and air of a place; the defaults are a clear morning. Lights (Vec3) are linear and may
// exceed 1; colours are as seen on screen.
struct Atmosphere {
  Vec3 towardsSun{-0.5F, 0.62F, -0.45F};
  Vec3 sunLight{1.35F, 1.1F, 0.75F};
  // What falls on faces turned up, and down.
  Vec3 skyLight{0.3F, 0.4F, 0.52F};
  Vec3 groundLight{0.17F, 0.17F, 0.1F};

  Color zenith = Rgb(0x3F86D6);
  Color horizon = Rgb(0xC4DDE6);
  // Of the sun's disc, and of the glow round it in sky and haze.
  Color sunGlow = Rgb(0xFFF0C8);
  // How much of that glow spreads along the horizon on the sun's side, as under a low sun.
  float horizonGlow = 0;
  Color cloudLit = Rgb(0xFFFCF4);
  Color cloudShade = Rgb(0xAFC0D6);
  // 0 is a clear sky, 1 overcast.
  float cloudCover = 0.45F;

  Color haze = Rgb(0xB4D0D4);
  // Haze begins at `hazeStart` metres, is half as thick as it gets `hazeDistance` further on, and
  // never hides more than `hazeLimit`.
  float hazeStart = 12;
  float hazeDistance = 110;
  float hazeLimit = 0.88F;

  // The scenery casts shadows within this distance of this point.
  Vec3 shadowCenter;
  float shadowRadius = 110;
  // Moving things cast shadows up to this far from the camera.
  float movingShadowRange = 55;
};

// Gives a scene its atmosphere. The latest live one counts.
class Environment : public Component, public Atmosphere {
 public:
  explicit Environment(const Atmosphere& atmosphere = {}) : Atmosphere(atmosphere) {}
};

}  // namespace fern
