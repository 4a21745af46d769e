#pragma once

#include <string>

#include "playtest/Session.h"

namespace fern::playtest {

// Pictures side by side, each shrunk by a whole factor.
class ContactSheet {
 public:
  ContactSheet(int columns, int shrink) : columns(columns), shrink(shrink) {}

  void Add(const Picture& picture);
  const Picture& Whole() const { return sheet; }

 private:
  int columns;
  int shrink;
  int count = 0;
  Picture sheet;
};

// What a stop of the tour works with. Starting a session ends the one before.
class Tour {
 public:
  Tour(SessionOptions options, std::filesystem::path folder)
      : options(std::move(options)), folder(std::move(folder)) {}

  // The game on a fresh save, before its first frame.
  Session& Game(std::vector<SceneDefinition> buildList = content::BuildList());
  // A scene of the stop's own making, one frame in. The size defaults to the tour's.
  Session& Scene(std::function<void()> build, std::optional<glm::ivec2> size = {});

  // Throws unless the button can be tapped.
  void Tap(std::string_view text);
  // Saves the screen, or the sheet, as NAME.png.
  void Save(const std::string& name);
  void Save(const std::string& name, const ContactSheet& sheet);
  void SaveAfter(double seconds, const std::string& name);

  void EndSession();

  int pictures = 0;
  int failures = 0;

 private:
  Session& Begin(std::vector<SceneDefinition> buildList, glm::ivec2 size);
  void Save(const std::string& name, const Picture& picture);

  SessionOptions options;
  std::filesystem::path folder;
  std::unique_ptr<Session> session;
};

// Visits the stops whose name contains `only`. Returns whether all went well.
bool RunTour(const SessionOptions& options, const std::filesystem::path& folder,
             std::string_view only);

}  // namespace fern::playtest
