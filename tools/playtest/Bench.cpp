/*
 * Measures how fast the game runs while the bot plays one demanding level of each mode. For each
 * it goes back to the menu, stores the level choice, times the loading of the scene, and then
 * wraps every frame of play in a hook that collects samples. The figures are printed as a line of
 * JSON, and the largest of each are gathered for a last line. One session serves all the modes, so
 * the later ones inherit the peak memory of those before.
 */
#include "playtest/Bench.h"

#include <sys/resource.h>

#include <ctime>

#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/selection/LevelSelection.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "playtest/Output.h"
#include "playtest/bot/Play.h"

namespace fern::playtest {
namespace {

struct BusyLevel {
  std::string_view mode;
  std::string_view scene;
  int level;
};

// Archery's busiest is the last with two creatures at once.
constexpr BusyLevel BusyLevels[] = {{"hunting", scenes::Jungle, 20},
                                    {"survival", scenes::Survival, 20},
                                    {"archery", scenes::Archery, 15}};

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Picks a sample without interpolating, and needs at least one. Of 200 samples, 0.5 gives 99.5,
// cut to index 99, and 1 gives index 199, the largest.
double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  return Rounded(
      samples.at(static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))));
}

double PeakMegabytes() {
  // Linux gives this peak in kilobytes, for the whole process since its start.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::round(static_cast<double>(usage.ru_maxrss) / 1024);
}

// Fills in the choice for every mode, so the scene loaded next finds its level whichever mode it
// belongs to.
void Choose(int level) {
  store::SetString(keys::Animal, "Stag");
  store::SetInt(keys::G, 2);
  store::SetInt(keys::Tutorial, 1);
  LevelSelection::Levelno = level;
  store::SetInt(keys::SurvivalSelectLevel, level);
  store::SetInt(keys::ArcherSelectLevel, level);
}

// Up to and including the scene's first picture.
double SecondsToLoad(Session& session, std::string_view scene) {
  const double start = Milliseconds(CLOCK_MONOTONIC);
  session.Load(scene);
  session.Show();
  return Rounded((Milliseconds(CLOCK_MONOTONIC) - start) / 1000);
}

Json Measure(Session& session, const BusyLevel& busy, double seconds) {
  // This time is dropped; the load only gives each mode the same starting point.
  SecondsToLoad(session, scenes::Menu);
  Choose(busy.level);
  const double load = SecondsToLoad(session, busy.scene);
  std::vector<double> logic, frames, triangles;
  session.aroundFrame = [&](const std::function<void()>& runFrame) {
    const double start = Milliseconds(CLOCK_MONOTONIC);
    // Processor time of this thread covers the game's step alone, whereas the frame's time is real
    // time and includes the drawing.
    const double busyBefore = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    runFrame();
    logic.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - busyBefore);
    session.Show();
    frames.push_back(Milliseconds(CLOCK_MONOTONIC) - start);
    triangles.push_back(Graphics::Get().Triangles());
  };
  // Counts game time by frames, so a slow machine is not let off with fewer samples.
  PlayAWhile(session, [&] { return frames.size() * Session::FrameSeconds >= seconds; });
  // The hook refers to the local vectors, so it must go before they do.
  session.aroundFrame = nullptr;
  return {{"logic_ms", Percentile(logic, 0.5)},
          {"logic_p99_ms", Percentile(logic, 0.99)},
          {"frame_ms", Percentile(frames, 0.5)},
          {"frame_p99_ms", Percentile(frames, 0.99)},
          {"frame_max_ms", Percentile(frames, 1)},
          {"triangles", Percentile(triangles, 0.5)},
          {"load_s", load},
          {"peak_mb", PeakMegabytes()}};
}

}  // namespace

bool RunBench(SessionOptions options, double seconds, std::string_view mode) {
  options.drawsThroughout = true;
  const double start = Milliseconds(CLOCK_MONOTONIC);
  Session session(options);
  session.Frames();
  session.Show();
  const double firstFrame = Rounded((Milliseconds(CLOCK_MONOTONIC) - start) / 1000);

  Json worst;
  for (const BusyLevel& busy : BusyLevels) {
    if (!mode.empty() && busy.mode != mode) continue;
    const Json figures = Measure(session, busy, seconds);
    // A name not yet in `worst` reads as null, which sorts below any number, so the first figure
    // is taken as it is.
    for (const auto& [name, value] : figures.items()) worst[name] = std::max(worst[name], value);
    Json line{{"mode", busy.mode}};
    line.update(figures);
    Print(line);
  }
  worst["start_s"] = firstFrame;
  worst["failures"] = failures::Count();
  Print(worst);
  return failures::Count() == 0;
}

}  // namespace fern::playtest
