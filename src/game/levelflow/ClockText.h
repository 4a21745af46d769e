#pragma once

#include <string>
#include <string_view>

namespace fern {

// Minutes and rounded seconds without leading zeros: 90 s is "1 : 30".
std::string ClockText(float seconds, std::string_view separator = " : ");

}  // namespace fern
