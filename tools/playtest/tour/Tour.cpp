/*
 * Runs the stops and keeps the session, the picture count and the failure count that they share. A
 * stop opens a session through Game or Scene, then taps, waits and saves; both go through Begin,
 * which closes the session before. RunTour visits the matching stops, goes on after one that
 * throws, and sums up at the end.
 */
#include "playtest/tour/Tour.h"

#include "engine/scene/Failure.h"
#include "playtest/Output.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

glm::u8vec4 Average(const Picture& picture, int left, int top, int side) {
  // Summed in ints, as four channels of 255 come to 1020, too much for a byte.
  glm::ivec4 sum(0);
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) sum += picture.pixels[y * picture.width + x];
  }
  return sum / (side * side);
}

}  // namespace

// Pictures fill the rows from left to right. With 3 columns, a shrink of 2 and pictures of 640 by
// 360, a cell is 320 by 180, the fourth lands at (0, 182) and the sheet grows to 964 by 362.
void ContactSheet::Add(const Picture& picture) {
  // A dark line between the cells, or two skies that meet read as one cut by a straight seam.
  constexpr int Gap = 2;
  const glm::ivec2 cell = glm::ivec2(picture.width, picture.height) / shrink;
  const glm::ivec2 corner = glm::ivec2(count % columns, count / columns) * (cell + Gap);
  ++count;
  sheet.width = columns * (cell.x + Gap) - Gap;
  sheet.height = corner.y + cell.y;
  // Growing keeps the earlier pixels in place only while the width stays the same, so all pictures
  // on a sheet must be of one size. New pixels start out black, which leaves the gaps dark.
  sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height, {0, 0, 0, 255});
  for (int y = 0; y < cell.y; ++y) {
    for (int x = 0; x < cell.x; ++x) {
      sheet.pixels[(corner.y + y) * sheet.width + corner.x + x] =
          Average(picture, x * shrink, y * shrink, shrink);
    }
  }
}

Session& Tour::Begin(std::vector<SceneDefinition> buildList, glm::ivec2 size) {
  EndSession();
  session = std::make_unique<Session>(
      SessionOptions{.seed = options.seed, .size = size, .buildList = std::move(buildList)});
  return *session;
}

// A second call does nothing, so no session is counted twice. The count is read after the reset,
// to take in what is recorded while the session closes.
void Tour::EndSession() {
  if (!session) return;
  session.reset();
  failures += failures::Count();
}

Session& Tour::Game(std::vector<SceneDefinition> buildList) {
  return Begin(std::move(buildList), options.size);
}

Session& Tour::Scene(std::function<void()> build, std::optional<glm::ivec2> size) {
  Begin({{"Studio", std::move(build)}}, size.value_or(options.size)).Frames();
  return *session;
}

void Tour::Tap(std::string_view text) {
  if (!session->Tap(text)) throw std::runtime_error(fmt::format("cannot tap \"{}\"", text));
}

void Tour::Save(const std::string& name) { Save(name, session->Capture()); }

void Tour::Save(const std::string& name, const ContactSheet& sheet) { Save(name, sheet.Whole()); }

void Tour::SaveAfter(double seconds, const std::string& name) {
  session->Wait(seconds);
  Save(name);
}

void Tour::Save(const std::string& name, const Picture& picture) {
  const std::filesystem::path file = folder / (name + ".png");
  SavePicture(picture, file);
  Print({{"picture", file.string()}});
  ++pictures;
}

bool RunTour(const SessionOptions& options, const std::filesystem::path& folder,
             std::string_view only) {
  std::filesystem::create_directories(folder);
  Tour tour(options, folder);
  bool allOk = true;
  for (const TourStop& stop : TourStops) {
    // An empty filter is found in every name, so it selects all stops.
    if (stop.name.find(only) == std::string_view::npos) continue;
    try {
      stop.visit(tour);
    } catch (const std::exception& error) {
      Print({{"stop", stop.name}, {"error", error.what()}});
      allOk = false;
    }
    // Outside the try, so that a stop that threw has its session closed and counted too.
    tour.EndSession();
  }
  Print({{"pictures", tour.pictures}, {"failures", tour.failures}});
  // A filter that matches no stop saves no picture and so returns false.
  return allOk && tour.pictures > 0 && tour.failures == 0;
}

}  // namespace fern::playtest
