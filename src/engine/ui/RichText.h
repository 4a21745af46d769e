#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace fern {

struct Letter {
  char32_t code = 0;
  float size = 0;
  bool bold = false;
  std::optional<Color> color{};
};

// The letters of a text, styled as `base` unless tags say otherwise. What only looks like a tag
// stays in the text.
std::vector<Letter> ParseRichText(std::string_view text, const Letter& base, bool literal);

}  // namespace fern
