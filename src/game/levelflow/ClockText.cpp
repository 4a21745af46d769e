#include "game/levelflow/ClockText.h"

#include <fmt/core.h>

#include <cmath>

namespace fern {

std::string ClockText(float seconds, std::string_view separator) {
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  return fmt::format("{}{}{}", minutes, separator, std::lrint(std::fmod(seconds, 60.0F)));
}

}  // namespace fern
