#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace fern::scenes {

inline constexpr std::string_view StartUp = "StartUp";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Jungle = "Jungle";
inline constexpr std::string_view Survival = "Survival Mode";
inline constexpr std::string_view Archery = "TDArchery";

// Places in the build list. Every index above the menu's is a play scene.
inline constexpr int StartUpIndex = 0;
inline constexpr int MenuIndex = 1;
inline constexpr int JungleIndex = 2;
inline constexpr int SurvivalIndex = 3;
inline constexpr int ArcheryIndex = 4;

inline bool InHunting() { return scene::ActiveIndex() == JungleIndex; }
inline bool InSurvival() { return scene::ActiveIndex() == SurvivalIndex; }

// Every mode, and every creature of the hunting mode, has this many.
inline constexpr int LevelCount = 20;

}  // namespace fern::scenes
