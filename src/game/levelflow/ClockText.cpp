#include "game/levelflow/ClockText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace fern {

std::string ClockText(float seconds, std::string_view separator) {
  // Rounded first, so that 119.6 s carries into the minute.
  const long whole = std::lrint(std::max(seconds, 0.0F));
  return fmt::format("{}{}{}", whole / 60, separator, whole % 60);
}

}  // namespace fern
