#pragma once

#include <filesystem>
#include <string_view>

namespace fern::crash {

// From now on a crash writes the custom keys and the call stack to a file in the folder.
void StartReporting(const std::filesystem::path& folder);
void SetCustomKey(std::string_view key, std::string_view value);

}  // namespace fern::crash
