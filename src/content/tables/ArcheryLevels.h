#pragma once

#include <array>

#include "game/shared/Scenes.h"

namespace fern::content {

struct ArcheryLevel {
  int creatures;
  float seconds;
  int fireArrows;
  int iceArrows;
  int startPath;
  // A bite takes 20.
  float towerHealth;
};

// Levels 10 to 15 have just enough creatures for one double spawn. From then on a second creature
// is always about, often on a path that the archer is not facing, so their tower is a stouter one.
inline constexpr std::array<ArcheryLevel, scenes::LevelCount> ArcheryLevels{{
    {10, 180, 0, 0, 2, 200},   // 1
    {12, 200, 3, 3, 3, 200},   // 2
    {14, 220, 3, 3, 2, 200},   // 3
    {16, 240, 4, 3, 2, 200},   // 4
    {18, 260, 4, 4, 1, 200},   // 5
    {20, 280, 4, 4, 3, 180},   // 6
    {22, 300, 4, 4, 2, 180},   // 7
    {24, 315, 5, 4, 1, 160},   // 8
    {25, 320, 5, 5, 3, 160},   // 9
    {27, 330, 6, 6, 2, 1200},  // 10
    {27, 320, 6, 5, 1, 1140},  // 11
    {27, 310, 5, 5, 3, 1080},  // 12
    {27, 300, 5, 4, 2, 1020},  // 13
    {32, 350, 6, 5, 2, 1200},  // 14
    {34, 365, 6, 5, 2, 1200},  // 15
    {35, 370, 5, 5, 1, 140},   // 16
    {37, 380, 5, 4, 1, 140},   // 17
    {41, 410, 5, 4, 2, 120},   // 18
    {42, 410, 4, 4, 2, 120},   // 19
    {44, 420, 4, 4, 2, 100},   // 20
}};

}  // namespace fern::content
