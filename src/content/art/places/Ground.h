#pragma once

#include "content/art/places/Scenery.h"

namespace fern::places {

// The painted ground in tiles, and the landscape beyond it in sectors.
std::vector<Piece> GroundPieces(const Place& place);
// The landscape beyond the painted ground is drawn coarser than the place's Height.
float DistantHeight(const Place& place, Vec2 point);

// A square picture, from the colour at each texture coordinate.
Picture PaintPicture(int side, const std::function<Color(Vec2)>& colorAt);

}  // namespace fern::places
