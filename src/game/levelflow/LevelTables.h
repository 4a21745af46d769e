#pragma once

#include <array>

#include "game/shared/Scenes.h"

namespace fern {

// The share of a creature's health bar that one hit takes, before the gun's own damage.
struct HitShares {
  float head;
  float body;
};

// Where a hunting level's first targets stand.
enum class TargetPlacing { SecondPoint, FreePoints, InOrder };
enum class Waves { None, Targets, Both };

struct HuntingLevel {
  static constexpr int Anywhere = -1;

  float seconds;
  int targets;
  // How many of the other species the extra waves may bring.
  int extras;
  HitShares shares;
  Waves waves = Waves::Both;
  int firstTargets = 2;
  TargetPlacing placing = TargetPlacing::FreePoints;
  int firstOthers = 2;
  // From which of the targets' spawn points on the first of the other species stand.
  int othersFrom = Anywhere;
};

inline constexpr std::array<HuntingLevel, scenes::LevelCount> HuntingLevels{{
    {90, 1, 0, {1, 1}, Waves::None, 1, TargetPlacing::SecondPoint, 0},
    {100, 2, 0, {1, 1}, Waves::None, 2, TargetPlacing::FreePoints, 0},
    {120, 3, 0, {1, 1}, Waves::None, 3, TargetPlacing::FreePoints, 0},
    {120, 3, 0, {1, 1}, Waves::None, 3, TargetPlacing::FreePoints, 1, 3},
    {130, 3, 0, {0.5F, 0.25F}, Waves::None, 3, TargetPlacing::InOrder},
    {150, 4, 2, {0.5F, 0.25F}, Waves::Targets},
    {170, 4, 3, {0.45F, 0.2F}, Waves::Both, 2, TargetPlacing::FreePoints, 2, 2},
    {180, 5, 3, {0.4F, 0.2F}},
    {200, 5, 4, {0.4F, 0.15F}},
    {230, 6, 4, {0.35F, 0.15F}},
    {250, 6, 5, {0.3F, 0.1F}},
    {280, 7, 5, {0.3F, 0.1F}},
    {370, 7, 6, {0.2F, 0.05F}},
    {380, 8, 6, {0.15F, 0.04F}},
    {400, 8, 7, {0.1F, 0.03F}},
    {420, 9, 7, {0.05F, 0.02F}},
    {450, 9, 8, {0.04F, 0.01F}},
    {470, 10, 8, {0.03F, 0.01F}},
    {480, 10, 9, {0.02F, 0.01F}},
    {500, 10, 10, {0.01F, 0.01F}},
}};

constexpr bool HasCrows(int level) { return level >= 8 && level <= 10; }

struct SurvivalLevel {
  int targets;
  float seconds;
  HitShares shares;
  // The badge that its first win brings, 1..10; 0 for none.
  int badge = 0;
};

inline constexpr std::array<SurvivalLevel, scenes::LevelCount> SurvivalLevels{{
    {1, 100, {1, 0.5F}},         {2, 120, {1, 0.5F}},          {3, 140, {0.75F, 0.4F}},
    {3, 160, {0.75F, 0.4F}, 1},  {3, 180, {0.6F, 0.35F}},      {3, 190, {0.5F, 0.25F}, 2},
    {4, 200, {0.45F, 0.2F}},     {4, 210, {0.4F, 0.2F}, 3},    {5, 230, {0.4F, 0.15F}},
    {5, 250, {0.35F, 0.15F}, 4}, {5, 250, {0.3F, 0.1F}},       {6, 250, {0.3F, 0.1F}, 5},
    {6, 250, {0.2F, 0.05F}, 6},  {7, 250, {0.15F, 0.04F}, 7},  {7, 250, {0.1F, 0.03F}},
    {7, 300, {0.05F, 0.02F}, 8}, {8, 300, {0.04F, 0.01F}},     {8, 300, {0.03F, 0.01F}, 9},
    {9, 300, {0.02F, 0.01F}},    {9, 400, {0.01F, 0.01F}, 10},
}};

inline constexpr int SurvivalStartPoints = 10;

constexpr bool IsLevelNumber(int level) { return level >= 1 && level <= scenes::LevelCount; }

}  // namespace fern
