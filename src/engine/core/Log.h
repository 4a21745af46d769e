#pragma once

#include <fmt/core.h>

#include <string>

// Safe on any thread. Lines go to standard error, and to a file once one is opened.
namespace fern::log {

enum class Level { Debug, Info, Warning, Error };

// Lines below the level are not even formatted. Info at start.
void SetLevel(Level lowest);
bool Enabled(Level level);
void OpenFile(const std::string& file);
void Write(Level level, fmt::string_view format, fmt::format_args arguments);

// For the rules' chatter, some of which is written every frame.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled(Level::Debug)) Write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace fern::log
