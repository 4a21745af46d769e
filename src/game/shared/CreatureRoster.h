/*
 * A compile-time table links each creature's saved key to its names for levels, analytics,
 * templates and display. The keys name other animals than the ones shown, so lookups go by key and
 * not by display name.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fern {

struct RosterCreature {
  // What `keys::Animal` holds. Never shown to players.
  std::string_view key;
  // keys::LevelUnlock appends the level number: "ZL" and 3 give "ZL3".
  std::string_view levelKeyPrefix;
  std::string_view analyticsName;
  std::string_view templateName;
  std::string_view displayName;
};

inline constexpr std::array<RosterCreature, 8> CreatureRoster{{
    {"Zebra", "ZL", "Raptor", "Raptor", "Raptor"},
    {"Boar", "BORL", "Ankylosaurus", "Ankylosaurus", "Ankylosaurus"},
    {"Bear", "BRL", "Orthros", "Orthros", "Orthros"},
    {"Stag", "STL", "Trex", "Trex", "T-Rex"},
    {"Lion", "LNL", "Triceraptor", "Triceratops", "Triceratops"},
    {"Rhino", "RNL", "Ovi", "Ovi", "Oviraptor"},
    {"Elephant", "ELL", "Dilo", "Dilo", "Dilophosaurus"},
    {"Wolf", "WFL", "Velociraptor_SV_IP_MX SHP", "Velociraptor_SV_IP_MX SHP", "Velociraptor"},
}};
inline constexpr int CreatureCount = static_cast<int>(CreatureRoster.size());

// The match is exact and gives the row's position: "Stag" is 3, while "Trex" is no key and gives
// nothing.
constexpr std::optional<int> CreatureIndex(std::string_view key) {
  for (int i = 0; i < CreatureCount; ++i) {
    if (CreatureRoster[i].key == key) return i;
  }
  return std::nullopt;
}

}  // namespace fern
