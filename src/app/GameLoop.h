#pragma once

#include <filesystem>

#include "engine/os/Window.h"

namespace fern {

// Opens the window and plays until the player quits.
void RunGame(const WindowOptions& windowOptions, const std::filesystem::path& saveFolder);

}  // namespace fern
