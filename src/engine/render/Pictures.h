#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace fern::pictures {

inline constexpr int LongestSide = 4096;

// A PNG or JPEG file's bytes; nothing if it is neither, is damaged or has a side that is too long.
std::optional<Picture> Decode(std::string_view bytes);
bool SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace fern::pictures
