/*
 * Turns the command line into window options, settings and a save folder, then hands over to
 * RunGame until the player quits. Settings are read and the log is opened only after the options
 * have parsed, so a bad option or --version ends before either. An exception derived from
 * std::exception ends as one line on stderr and exit status 1.
 */
#include <CLI/CLI.hpp>

#include "app/GameLoop.h"
#include "app/Options.h"
#include "app/SettingsFile.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"

namespace fern {
namespace {

void LoadSettings(const std::string& chosenFile) {
  const std::string file = chosenFile.empty() ? DefaultSettingsFile().string() : chosenFile;
  // The default file may be absent, which leaves the built-in settings. A file named with
  // --settings must exist, or ReadSettings throws.
  if (!chosenFile.empty() || std::filesystem::exists(file)) settings = ReadSettings(file);
  // Has to follow the line above, which replaces the whole settings object.
  settings.logFolder = DefaultLogFolder();
  log::OpenFile(settings.logFolder / "fernfall.log");
}

int Main(int argc, char** argv) {
  WindowOptions window{.title = "Fernfall"};
  std::string size = "1280x720";
  std::string saveFolder = DefaultSaveFolder();
  std::string settingsFile;

  CLI::App cli("Fernfall, a dinosaur-hunting game", "fernfall");
  cli.set_version_flag("--version", "Fernfall " FERNFALL_VERSION);
  cli.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
  cli.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
  cli.add_option("--save", saveFolder, "Where progress is saved")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_option("--settings", settingsFile, "In place of " + DefaultSettingsFile().string())
      ->type_name("FILE");
  CLI11_PARSE(cli, argc, argv);

  window.size = ParseSize(size);
  LoadSettings(settingsFile);
  // An absolute save folder replaces the current path in this join.
  RunGame(window, std::filesystem::current_path() / saveFolder);
  return 0;
}

}  // namespace
}  // namespace fern

int main(int argc, char** argv) {
  fern::memory::Tune();
  try {
    return fern::Main(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "fernfall: {}\n", error.what());
    return 1;
  }
}
