/*
 * Plays series of levels through the game's own menus and buttons, each series from level 1
 * upwards. The plan is turned into a list of series, one for each creature hunted and one for each
 * other mode. A level is tried until it is won, the bot is stuck or the tries run out, and only a
 * win moves the series on. A single session lasts the whole run, so the save carries over from
 * level to level and from series to series.
 */
#include "playtest/Campaign.h"

#include <chrono>

#include "clients/online/Analytics.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "playtest/Output.h"
#include "playtest/bot/Play.h"

namespace fern::playtest {
namespace {

constexpr int MaxTries = 3;

// The game's own word for which level it has started.
void CheckStarted(const LevelChoice& choice) {
  const std::vector<std::string>& events = FindFirst<Analytics>()->Events();
  // Searches from the newest event back, so the start of an earlier level cannot stand in for this
  // one.
  const auto last = std::find_if(events.rbegin(), events.rend(), [](const std::string& event) {
    return event.find("_Level_Start_") != std::string::npos;
  });
  // Outside hunting the name is left empty, so level 3 expects an event ending in
  // "_Level_Start_3", whatever comes before that.
  const std::string expected =
      fmt::format("{}_Level_Start_{}",
                  choice.mode == Mode::Hunting ? CreatureRoster[choice.creature].analyticsName : "",
                  choice.level);
  if (last == events.rend() || !last->ends_with(expected)) {
    throw std::runtime_error("the menu did not start " + expected);
  }
}

void LeaveBy(Session& session, std::string_view button) {
  // Counted before the tap, so that the load it sets off shows as a higher number.
  const int loads = scene::LoadCount();
  session.Wait(1);
  if (!session.Tap(button)) throw std::runtime_error(fmt::format("cannot tap {}", button));
  const auto left = [&] {
    CloseAds(session);
    return scene::LoadCount() > loads;
  };
  if (!session.WaitUntil(left, 30))
    throw std::runtime_error(fmt::format("{} leads nowhere", button));
}

bool PlayLevel(Session& session, const LevelChoice& choice, CampaignReport& report) {
  Json line{{"mode", ModeNames[static_cast<int>(choice.mode)]}, {"level", choice.level}};
  if (choice.mode == Mode::Hunting) line["creature"] = CreatureRoster[choice.creature].key;
  Outcome outcome = Outcome::Lost;
  // Only a loss leads to another try. A level won at the second try adds 2 to the report's tries.
  for (int tries = 1; tries <= MaxTries && outcome == Outcome::Lost; ++tries, ++report.tries) {
    // With the remote flag `NextToMenu` off, Next has led here already.
    if (scene::ActiveIndex() <= scenes::MenuIndex) EnterLevel(session, choice);
    outcome = Play(session);
    CheckStarted(choice);
    line["result"] = NameOf(outcome);
    line["tries"] = tries;
    // Read before leaving, since the next scene restarts this time.
    line["seconds"] = std::lround(time::SinceSceneLoad());
    if (outcome == Outcome::Stuck) {
      session.Load(scenes::Menu);
    } else {
      LeaveBy(session, outcome == Outcome::Won ? "NEXT" : "MENU");
    }
  }
  line["gun"] = store::GetString(keys::GUN);
  line["coins"] = store::GetInt(keys::TotalCash);
  Print(line);
  return outcome == Outcome::Won;
}

std::vector<LevelChoice> SeriesOf(const CampaignPlan& plan) {
  std::vector<LevelChoice> series;
  for (const Mode mode : {Mode::Hunting, Mode::Survival, Mode::Archery}) {
    // A mode in the plan decides; failing that, a creature implies hunting; with neither, the mode
    // is compared with itself and passes.
    if (mode != plan.mode.value_or(plan.creature ? Mode::Hunting : mode)) continue;
    for (int creature = 0; creature < (mode == Mode::Hunting ? CreatureCount : 1); ++creature) {
      if (mode != Mode::Hunting || creature == plan.creature.value_or(creature)) {
        series.push_back({mode, creature, 1});
      }
    }
  }
  return series;
}

}  // namespace

CampaignReport RunCampaign(const SessionOptions& options, const CampaignPlan& plan) {
  const auto start = std::chrono::steady_clock::now();
  Session session(options);
  CampaignReport report;
  for (LevelChoice choice : SeriesOf(plan)) {
    // The win that ended the last series may have led on into another level.
    if (scene::ActiveIndex() > scenes::MenuIndex) session.Load(scenes::Menu);
    for (; choice.level <= plan.levels && PlayLevel(session, choice, report); ++choice.level) {
      ++report.won;
    }
    // Adds 1 if the series stopped short. With 20 levels, a loss at 7 adds 1, while a win at 20
    // leaves the level at 21 and adds 0.
    report.lost += choice.level <= plan.levels;
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  report.failures = failures::Count();
  // 600 game seconds in 20 real ones give 30. The real time includes starting the session.
  report.speed = Clock::Get().uptime / taken.count();
  return report;
}

}  // namespace fern::playtest
