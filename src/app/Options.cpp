/*
 * Checks the window size given as text and works out the player's folders from the environment,
 * with the home folder as the fallback.
 */
#include "app/Options.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fern {
namespace {

std::filesystem::path Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

// A variable that is unset, empty or holds a relative path is ignored in favour of the folder
// below home.
std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
  const char* folder = std::getenv(variable);
  return (folder && folder[0] == '/' ? folder : Home() / belowHome) / "fernfall";
}

}  // namespace

glm::ivec2 ParseSize(const std::string& text) {
  constexpr int Smallest = 200;
  constexpr int Largest = 8192;
  glm::ivec2 size;
  char rest = 0;
  // Exactly two conversions must succeed: %c catches trailing text, so "1280x720p" gives 3 and is
  // refused. Five digits at most cannot overflow an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
      size != glm::clamp(size, Smallest, Largest)) {
    throw std::runtime_error(
        fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", Smallest, Largest, text));
  }
  return size;
}

std::filesystem::path DefaultSettingsFile() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
}

std::filesystem::path DefaultSaveFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path DefaultLogFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace fern
