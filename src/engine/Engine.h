#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneLoader.h"

namespace fern {

// Everything that differs between the real game, a playtest and a test.
struct EngineOptions {
  // The first scene is loaded in the first frame.
  std::vector<SceneDefinition> buildList;
  uint64_t seed = 1;
  glm::ivec2 screenSize{1280, 720};
  // Where progress is saved; empty keeps it in memory only.
  std::filesystem::path saveFolder;
  // Whether anything will be drawn; a GL context must then be current.
  bool draws = false;
  // Whether to open the sound device.
  bool sounds = false;
  // The same seed and input then give the same run, however fast the machine is.
  bool repeatable = true;
  // Seconds since 1970 on a simulated calendar; without it the system's date counts.
  std::optional<int64_t> startDate;
};

// Owns the systems and runs them frame by frame. One exists at a time.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();

  // Everything but drawing, for a frame that comes `seconds` of real time after the last.
  void Frame(double seconds);
  // Draws the current state into the window's framebuffer. Changes nothing that the rules can see.
  void Draw();
  // Tells the components that the game ends.
  void Quit();

 private:
  struct Systems;

  void RunGame();

  std::unique_ptr<Systems> systems;
};

}  // namespace fern
