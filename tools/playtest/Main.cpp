#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Options.h"
#include "app/SettingsFile.h"
#include "engine/core/Log.h"
#include "engine/os/TempFolder.h"
#include "engine/scene/Failure.h"
#include "playtest/Bench.h"
#include "playtest/Monkey.h"
#include "playtest/Output.h"
#include "playtest/Script.h"
#include "playtest/tour/Tour.h"

namespace fern::playtest {
namespace {

// The options of every subcommand.
class CommonOptions {
 public:
  explicit CommonOptions(CLI::App& cli) {
    cli.add_option("--save", save, "The save's folder (default: a fresh one)")->type_name("DIR");
    cli.add_option("--settings", settingsFile, "A settings file")->type_name("FILE");
    cli.add_option("--seed", seed, "Seeds the game's chance")->capture_default_str();
    cli.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
    cli.add_flag("--verbose", verbose, "Log the rules' debug lines too");
  }

  SessionOptions Apply() {
    if (verbose) log::SetLevel(log::Level::Debug);
    if (!settingsFile.empty()) settings = ReadSettings(settingsFile);
    settings.logFolder = save.empty() ? freshSave.path : std::filesystem::path(save);
    return {.saveFolder = settings.logFolder, .seed = seed, .size = ParseSize(size)};
  }

 private:
  TempFolder freshSave;
  std::string save;
  std::string settingsFile;
  std::string size = "1280x720";
  uint64_t seed = 1;
  bool verbose = false;
};

int Main(int argc, char** argv) {
  CLI::App cli("Plays Fernfall without a person", "playtest");
  cli.require_subcommand(1)->fallthrough();
  CommonOptions common(cli);
  bool ok = false;

  bool legacy = false;
  CLI::App& script = *cli.add_subcommand("script", "Run commands from standard input");
  script.add_flag("--legacy", legacy, "Start the older tower-defence loop");
  script.callback([&] {
    SessionOptions options = common.Apply();
    if (legacy) options.buildList = content::LegacyBuildList();
    ok = RunScript(options, std::cin);
  });

  std::string folder;
  std::string only;
  CLI::App& tour = *cli.add_subcommand("tour", "Save a picture of everything");
  tour.add_option("--out", folder, "Where the pictures go")->type_name("DIR")->required();
  tour.add_option("--only", only, "Only the stops with this in their name");
  tour.callback([&] { ok = RunTour(common.Apply(), folder, only); });

  double minutes = 0;
  CLI::App& monkey = *cli.add_subcommand("monkey", "Press things at random");
  monkey.add_option("--minutes", minutes, "Game minutes")->required()->check(CLI::PositiveNumber);
  monkey.callback([&] {
    const MonkeyReport report = RunMonkey(common.Apply(), minutes);
    Print({{"failures", report.failures},
           {"stuck", report.stuck},
           {"scenes", report.scenes},
           {"hash", fmt::format("{:016x}", report.hash)}});
    ok = report.stuck == 0;
  });

  double seconds = 30;
  CLI::App& bench = *cli.add_subcommand("bench", "Measure the busiest level of each mode");
  bench.add_option("--seconds", seconds, "Of each level")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  bench.callback([&] { ok = RunBench(common.Apply(), seconds); });

  CLI11_PARSE(cli, argc, argv);
  return ok && failures::Count() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace fern::playtest

int main(int argc, char** argv) {
  try {
    return fern::playtest::Main(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
