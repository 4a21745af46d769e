#pragma once

#include <filesystem>

#include "game/shared/Settings.h"

namespace fern {

// Throws, naming file and line, for a file that is missing or malformed, or has an unknown setting
// or a value of the wrong type.
Settings ReadSettings(const std::filesystem::path& file);

}  // namespace fern
