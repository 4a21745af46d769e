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
    {27, 310, 6, 6, 2, 1300},  // 10
    {27, 300, 6, 5, 1, 1260},  // 11
    {27, 290, 5, 5, 3, 1220},  // 12
    {27, 280, 5, 4, 2, 1180},  // 13
    {32, 320, 6, 5, 2, 1300},  // 14
    {34, 330, 6, 5, 2, 1300},  // 15
    {35, 370, 5, 5, 1, 140},   // 16
    {37, 385, 5, 4, 1, 140},   // 17
    {41, 420, 5, 4, 2, 120},   // 18
    {42, 425, 4, 4, 2, 120},   // 19
    {44, 440, 4, 4, 2, 100},   // 20
}};

}  // namespace fern::content
