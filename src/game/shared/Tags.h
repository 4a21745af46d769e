#pragma once

#include <string_view>

namespace fern::tags {

// The dinosaurs' hit boxes.
inline constexpr std::string_view AttackBody = "AttackBody";
inline constexpr std::string_view AttackHead = "AttackHead";

// The older creatures' hit boxes.
inline constexpr std::string_view AttackBodyBeast = "AttackBodyBeast";
inline constexpr std::string_view AttackHeadBeast = "AttackHeadBeast";
inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view OtherAnimal = "OtherAnimal";

// What creatures look for and attack.
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Tower = "Tower";

// Trigger boxes on the raptors' paths.
inline constexpr std::string_view JumpDino = "JumpDino";
inline constexpr std::string_view waypoint = "waypoint";

// Surfaces with hit effects of their own.
inline constexpr std::string_view Flesh = "Flesh";
inline constexpr std::string_view Water = "Water";

// Touch hints and controls.
inline constexpr std::string_view Tap = "Tap";
inline constexpr std::string_view Joystick = "Joystick";

}  // namespace fern::tags
