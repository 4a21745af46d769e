#pragma once

#include "engine/render/Material.h"

// What particles look like. All but the coin are white or grey, to be tinted.
namespace fern::art::motes {

// A billow lit from above.
Texture Puff();
// A ragged tongue, hottest in the middle.
Texture Flame();
Texture Drop();
Texture Splat();
Texture Chip();
Texture Star();
Texture Ring();
Texture Snowflake();
Texture Coin();
// Declares them all, for a scene in which effects are spawned.
void Prepare();

// Takes the light of the place.
inline Material Lit(Texture picture) {
  return {.texture = std::move(picture), .blend = Blend::Transparent};
}
// Keeps its own colour and hides what is behind it, so it reads against a bright sky too.
inline Material Bright(Texture picture) {
  return {.texture = std::move(picture), .blend = Blend::Transparent, .unlit = true, .haze = 0.4F};
}
// Adds light; without a picture, a soft dot.
inline Material Glowing(Texture picture = {}) {
  return {.texture = std::move(picture), .blend = Blend::Additive, .unlit = true, .haze = 0.4F};
}

}  // namespace fern::art::motes
