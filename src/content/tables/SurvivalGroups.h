#pragma once

#include <span>

namespace fern::content {

enum class Foe {
  // The hunting roster, in its order. They charge from 30 m, and from any distance once shot.
  Raptor,
  Ankylosaurus,
  Orthros,
  Trex,
  Triceratops,
  Ovi,
  Dilo,
  Velociraptor,

  // The raptors. These three set off at once, so they start 40 m away or more: two leaps, the same
  // but faster, and a straight dash with a bound.
  Leaper,
  Raider,
  Sprinter,
  // These wait until the player is within 20 m.
  Springer,
  Stalker,
  Prowler,
  // Within 13 m, and within 8 m.
  Lurker,
  Hatchling,

  // Comes from 30 m and breathes fire from 10 m.
  Drake,
  // Never moves. It spits fire at a player within 30 m, and at any distance once shot.
  Boss,
};

// What a dinosaur of the roster does until it notices the player.
enum class Habit { Advances, Grazes };

// Where a creature stands, seen from the level's start point.
struct Post {
  Foe foe;
  float distance;
  // Degrees to the right.
  float bearing;
  Habit habit = Habit::Advances;
};

// The creatures of a survival level, 1..20.
std::span<const Post> SurvivalGroup(int level);

}  // namespace fern::content
