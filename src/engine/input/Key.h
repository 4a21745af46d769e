#pragma once

#include <optional>
#include <string_view>

namespace fern {

// Keys by their place on a US keyboard, and the mouse's buttons.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Left, Right, Up, Down, Space, Escape, Return, Backspace, Shift,
  MouseLeft, MouseRight,
  Count
};
// clang-format on

// The key spelt as its enumerator is, in any case: "w", "Escape", "MouseLeft".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace fern
