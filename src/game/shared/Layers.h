#pragma once

#include "engine/scene/Object.h"

namespace fern::layers {

// Ground, trees and rocks.
inline constexpr int Default = 0;
inline constexpr int Breakable = 1;
// Volumes that only report contacts: path boxes, attack boxes.
inline constexpr int Trigger = 2;
// Solid shapes that stop nothing and feel only the player.
inline constexpr int Region = 3;
// Models that only an interface camera draws: cards, portraits, the shop's guns.
inline constexpr int Preview = 5;
// The gun and hands, drawn over the world by a camera of their own.
inline constexpr int Weapon = 8;
// Bullets, arrows and shells.
inline constexpr int Projectile = 9;
// Unseen walls that keep the player on the map and stop nothing else.
inline constexpr int Boundary = 10;
inline constexpr int Player = 11;
// Creatures and their hit boxes.
inline constexpr int Creature = 12;
// What carries the kit's character receivers.
inline constexpr int Character = 13;
// Cover from a boss's long sight.
inline constexpr int SightBlocker = 15;
inline constexpr int Water = 18;

inline constexpr LayerMask Solid = LayerBit(Default) | LayerBit(Breakable) | LayerBit(SightBlocker);
// What shots and the aim ray strike.
inline constexpr LayerMask Shootable =
    Solid | LayerBit(Creature) | LayerBit(Character) | LayerBit(Water);
// What the player stands on and bumps into.
inline constexpr LayerMask Walkable = Solid | LayerBit(Boundary);
// What a camera in the world draws.
inline constexpr LayerMask WorldView = AllLayers & ~LayerBit(Preview) & ~LayerBit(Weapon);

}  // namespace fern::layers
