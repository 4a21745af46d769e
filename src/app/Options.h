#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace fern {

// "1280x720". Throws on anything else, or on a size that no screen has.
glm::ivec2 ParseSize(const std::string& text);

// Where the player's files go, by the XDG conventions.
std::filesystem::path DefaultSettingsFile();
std::filesystem::path DefaultSaveFolder();
std::filesystem::path DefaultLogFolder();

}  // namespace fern
