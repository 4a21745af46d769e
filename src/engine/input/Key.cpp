/*
 * Maps a key's name to its enumerator by counting along the order of Key: a single letter from A,
 * a longer name from Left through a table that must list its names in that same order.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace fern {

std::optional<Key> KeyNamed(std::string_view name) {
  static constexpr std::array<std::string_view, 11> afterLetters{
      "left",   "right",     "up",    "down",      "space",     "escape",
      "return", "backspace", "shift", "mouseleft", "mouseright"};
  // Catches a missing name, but not two swapped ones. "mouseleft" is entry 9, so it yields Left +
  // 9.
  static_assert(static_cast<size_t>(Key::Left) + afterLetters.size() ==
                static_cast<size_t>(Key::Count));

  std::string lower(name);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<uint8_t>(letter)));
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return Key{lower[0] - 'a'};
  const auto* found = std::ranges::find(afterLetters, lower);
  if (found == afterLetters.end()) return std::nullopt;
  return Key{static_cast<int>(Key::Left) + static_cast<int>(found - afterLetters.begin())};
}

}  // namespace fern
