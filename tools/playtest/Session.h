#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "content/scenes/BuildList.h"
#include "engine/Engine.h"
#include "engine/os/Window.h"
#include "engine/render/Mesh.h"

namespace fern::playtest {

struct SessionOptions {
  // Empty keeps the save in memory.
  std::filesystem::path saveFolder;
  uint64_t seed = 1;
  glm::ivec2 size{1280, 720};
  std::vector<SceneDefinition> buildList = content::BuildList();
  // As in the real game: the window opens first, and a picture waits for no more than it must.
  bool drawsThroughout = false;
};

// One run of the real game on a simulated clock of 60 frames a second. Nothing of the game runs
// before the first frame, and ordinarily there is no GL context before the first picture.
class Session {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;

  explicit Session(const SessionOptions& options = {});
  ~Session();

  void Frames(int count = 1);
  // In real seconds.
  void Wait(double seconds);
  // Whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

  // Puts a finger down and lifts it, which takes a few frames.
  void TapAt(Vec2 pixel);
  // Taps the visible button with that label or object name, if a finger can reach it.
  bool Tap(std::string_view text);
  // Lets the start-up scene run first, so that the services exist.
  void Load(std::string_view sceneName);

  void Draw();
  // Draws, and waits until the picture is finished.
  void Show();
  // Draws first.
  Picture Capture();

  // Runs after every frame.
  std::function<void()> afterFrame;
  // If set, it is left to this to run each frame.
  std::function<void(const std::function<void()>& runFrame)> aroundFrame;

 private:
  glm::ivec2 size;
  bool drawsThroughout;
  std::unique_ptr<Window> window;
  Engine engine;
};

// Throws if it cannot be written.
void SavePicture(const Picture& picture, const std::filesystem::path& file);

}  // namespace fern::playtest
