/*
 * Turns the command line into one run of the tool: a script, a campaign, a monkey, a tour or a
 * bench. Building Commands registers the options and a callback for each subcommand. Parsing then
 * fills the bound members and runs the callback of the chosen one, which makes the session
 * options, does the work and leaves its verdict in `ok`. After a run the exit code is 0 only if
 * that verdict is good and no failure was counted.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Options.h"
#include "app/SettingsFile.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/os/TempFolder.h"
#include "engine/scene/Failure.h"
#include "game/shared/CreatureRoster.h"
#include "playtest/Bench.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "playtest/Output.h"
#include "playtest/Script.h"
#include "playtest/tour/Tour.h"

namespace fern::playtest {
namespace {

// The options of every subcommand.
class CommonOptions {
 public:
  // The parser keeps references to the members, so this object must stay in place until parsing is
  // over.
  explicit CommonOptions(CLI::App& cli) {
    cli.add_option("--save", save, "The save's folder (default: a fresh one)")->type_name("DIR");
    cli.add_option("--settings", settingsFile, "A settings file")->type_name("FILE");
    cli.add_option("--seed", seed, "Seeds the game's chance")->capture_default_str();
    cli.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
    cli.add_flag("--verbose", verbose, "Log the rules' debug lines too");
  }

  // Meant for the callbacks, as the members hold their defaults until the command line is parsed.
  SessionOptions Apply() {
    if (verbose) log::SetLevel(log::Level::Debug);
    if (!settingsFile.empty()) settings = ReadSettings(settingsFile);
    // Comes after the settings are read, since reading replaces them whole and would undo this
    // folder.
    settings.logFolder = save.empty() ? freshSave.path : std::filesystem::path(save);
    return {.saveFolder = settings.logFolder, .seed = seed, .size = ParseSize(size)};
  }

 private:
  // Made in any case, but used only without `--save`.
  TempFolder freshSave;
  std::string save;
  std::string settingsFile;
  std::string size = "1280x720";
  uint64_t seed = 1;
  bool verbose = false;
};

// Each subcommand adds its options, and says in `ok` whether all went as asked.
class Commands {
 public:
  explicit Commands(CLI::App& cli) : common(cli) {
    AddScript(*cli.add_subcommand("script", "Run commands from standard input"));
    AddCampaign(*cli.add_subcommand("campaign", "Play the levels in order, through the menus"));
    AddMonkey(*cli.add_subcommand("monkey", "Press things at random"));
    AddTour(*cli.add_subcommand("tour", "Save a picture of everything"));
    AddBench(*cli.add_subcommand("bench", "Measure the busiest level of each mode"));
  }

  bool ok = false;

 private:
  void AddScript(CLI::App& command) {
    command.add_flag("--legacy", legacy, "Start the older tower-defence loop");
    command.callback([this] {
      SessionOptions options = common.Apply();
      if (legacy) options.buildList = content::LegacyBuildList();
      ok = RunScript(options, std::cin);
    });
  }

  void AddCampaign(CLI::App& command) {
    command.add_option("--mode", mode, "Only this mode")->check(CLI::IsMember(ModeNames));
    command.add_option("--creature", creature, "Only the hunt for this creature")->type_name("KEY");
    // The default of 20 serves as the upper limit too, and is read here, before parsing can change
    // it.
    command.add_option("--levels", plan.levels, "The last level")
        ->check(CLI::Range(1, plan.levels));
    command.callback([this] {
      // The place in the list is the value of the mode: "archery" is at 2. The check on the option
      // has already ruled out names that are not in it.
      if (!mode.empty()) plan.mode = Mode(std::ranges::find(ModeNames, mode) - ModeNames.begin());
      plan.creature = CreatureIndex(creature);
      if (!creature.empty() && !plan.creature)
        throw std::runtime_error("no creature is " + creature);
      const CampaignReport report = RunCampaign(common.Apply(), plan);
      Print({{"won", report.won},
             {"lost", report.lost},
             {"tries", report.tries},
             {"failures", report.failures},
             {"speed", std::lround(report.speed)}});
      // A series cut short makes the run fail, even if all the others were won.
      ok = report.lost == 0;
    });
  }

  void AddMonkey(CLI::App& command) {
    command.add_option("--minutes", minutes, "Game minutes")
        ->required()
        ->check(CLI::PositiveNumber);
    command.callback([this] {
      const MonkeyReport report = RunMonkey(common.Apply(), minutes);
      // The hash goes out as text of 16 hexadecimal digits, padded with zeros, because many JSON
      // readers cannot hold every 64-bit number exactly.
      Print({{"failures", report.failures},
             {"stuck", report.stuck},
             {"scenes", report.scenes},
             {"hash", fmt::format("{:016x}", report.hash)}});
      // Failures are left out here, because Main adds them to the exit code for every subcommand.
      ok = report.stuck == 0;
    });
  }

  void AddTour(CLI::App& command) {
    command.add_option("--out", folder, "Where the pictures go")->type_name("DIR")->required();
    command.add_option("--only", only, "Only the stops with this in their name");
    command.callback([this] { ok = RunTour(common.Apply(), folder, only); });
  }

  void AddBench(CLI::App& command) {
    command.add_option("--seconds", seconds, "Of each level")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    command.add_option("--mode", mode, "Only this mode")->check(CLI::IsMember(ModeNames));
    command.callback([this] { ok = RunBench(common.Apply(), seconds, mode); });
  }

  CommonOptions common;
  bool legacy = false;
  // The campaign and the bench share `mode`, which works because just one subcommand runs.
  std::string mode, creature;
  CampaignPlan plan;
  double minutes = 0;
  std::string folder, only;
  double seconds = 30;
};

int Main(int argc, char** argv) {
  CLI::App cli("Plays Fernfall without a person", "playtest");
  // Subcommands copy the fallthrough setting when they are added, so it has to be set before
  // Commands adds them. It lets `playtest bench --seed 5` reach an option that belongs to the main
  // command.
  cli.require_subcommand(1)->fallthrough();
  Commands commands(cli);
  CLI11_PARSE(cli, argc, argv);
  return commands.ok && failures::Count() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace fern::playtest

int main(int argc, char** argv) {
  fern::memory::Tune();
  // Catches what a callback throws, such as the complaint about an unknown creature. The parser's
  // own errors end inside CLI11_PARSE.
  try {
    return fern::playtest::Main(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
