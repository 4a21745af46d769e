#pragma once

#include "content/art/humanoids/Bow.h"
#include "engine/render/Mesh.h"

// The meshes of what humanoids carry, in vertex colours.
namespace fern::art::weaponry {

inline const Color Steel = Rgb(0xC4CCD4);
inline const Color Ivory = Rgb(0xF0E6CC);
inline constexpr float DartLength = 1.3F;

// Laid out as AddArrow says.
Mesh Arrow(ArrowLook look);
// Its head is at the origin and points along z.
Mesh Dart();
// Open at the origin and hanging down, full of feathered shafts.
Mesh Quiver(Color leather, Color accent);

// Gripped at the origin, pointing along z with the edge towards x.
Mesh Knife();
Mesh Axe();
Mesh Club();

}  // namespace fern::art::weaponry
