#pragma once

#include <array>

#include "content/art/places/Place.h"

// The game's landscapes. They are never destroyed, since workers may be making their assets when
// the game quits. A scene calls Prepare() and Build() on one and asks it where things go:
//
//   const Place& jungle = places::Jungle();
//   Vec3 spawn = jungle.OnGround(jungle.lookouts[0].Ahead(45, -8));
namespace fern::places {

// A valley in the morning. Each of its four lookouts faces a glade: all is open and in plain sight
// from there to GladeRadius round the point GladeDistance ahead. Lanes 14 m wide join them.
const Place& Jungle();
inline constexpr float GladeDistance = 48;
inline constexpr float GladeRadius = 24;

// Ash fields under a volcano at dusk. Each of its ten lookouts stands at the edge of a level (y =
// 0) and empty field, which reaches FieldRadius round the point FieldDistance ahead. Lava parts
// some fields from the rest.
const Place& SurvivalGrounds();
inline constexpr float FieldDistance = 23;
inline constexpr float FieldRadius = 28;

// Three level (y = 0) paths that run straight to the origin, where the scene stands the tower.
const Place& TowerValley();
inline constexpr std::array<float, 3> PathHeadings{35, 90, 145};
inline constexpr float PathLength = 45;
inline constexpr float PathHalfWidth = 4.5F;
// Nothing taller than a fern grows this near the tower, so a camera can circle it.
inline constexpr float TowerClearing = 26;

// A view for a camera about 2 m over its one lookout. The ground is level (y = 0) and empty for 7 m
// round the origin, 12 m ahead of the lookout, where a model can stand.
const Place& MenuBackdrop();

}  // namespace fern::places
