#pragma once

#include <array>
#include <string_view>

#include "content/sounds/Sounds.h"
#include "game/shared/GunRoster.h"

namespace fern::content {

// What sets one gun apart from the others. A dearer gun kills faster.
struct GunStats {
  sounds::GunClass kind;
  int price;
  // A hit takes the level's share of the health bar plus a fiftieth of this. It stays small, so
  // that the levels' shares decide how hard a level is.
  float damage;
  int pellets;
  // Seconds between shots.
  float fireRate;
  int magazine;
  // Seconds for a magazine, or for one of a shotgun's shells.
  float reloadTime;
  // Metres off the crosshair, at most, for each metre flown; a third of it down the sights.
  float spread;
  float range;
  float zoomFov;
  float kick;
  std::string_view description;

  // Of a health bar, when all of a shot strikes in the last hunting level.
  float HardestCut() const;
  // Enough for that level's twenty dinosaurs in the hands of a fair shot.
  int Reserve() const;
};

// Throws on a number outside the roster.
const GunStats& GunStatsOf(int number);

// For the shop's bars, each in 0..100 and longer for better.
struct GunRatings {
  int damage, fireRate, accuracy, reload, zoom, range;
};
GunRatings RatingsOf(int number);

}  // namespace fern::content
