#pragma once

#include <vector>

#include "engine/ui/Image.h"

// The interface's painted pictures. All are square.
namespace fern::art {

inline constexpr int BadgeCount = 30;
inline constexpr int AvatarCount = 8;

// Five ranks in each of six metals, from the humblest up.
Sprite Badge(int index);
std::vector<Sprite> AllBadges();
// Hunters' faces, on a disc.
Sprite Avatar(int index);

// For the hit feedback: a dinosaur's skull in a red burst, and a target in an amber one.
Sprite HeadShotMark();
Sprite BodyShotMark();

// White, to be tinted.
Sprite Footprint();
Sprite Cartridge();
Sprite Crosshair();
Sprite Arrow();
// Clear in the middle and solid at the corners; stretch it over the screen.
Sprite Vignette();

}  // namespace fern::art
