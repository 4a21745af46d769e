#include "app/GameLoop.h"

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "content/scenes/BuildList.h"
#include "engine/Engine.h"
#include "engine/net/NetworkWatcher.h"
#include "engine/os/Os.h"
#include "engine/render/Screen.h"
#include "game/shared/Settings.h"

namespace fern {
namespace {

// Some rules count frames, so there are never more than 60 a second.
class FramePacer {
 public:
  // Returns the seconds since the last frame began.
  double WaitForNextFrame() {
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    // A frame that is a little late is made up for; a long one is not.
    due = std::max(due + FrameTime, now);
    return std::chrono::duration<double>(now - std::exchange(last, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds FrameTime{1'000'000'000 / 60};

  Clock::time_point last = Clock::now();
  Clock::time_point due = last + FrameTime;
};

bool IsOnline(const NetworkWatcher& watcher) {
  if (settings.network == Settings::Network::Auto) return watcher.IsOnline();
  return settings.network == Settings::Network::Online;
}

}  // namespace

void RunGame(const WindowOptions& windowOptions, const std::filesystem::path& saveFolder) {
  Window window(windowOptions);
  Engine engine({.buildList = content::BuildList(),
                 .seed = std::random_device()(),
                 .screenSize = window.Size(),
                 .saveFolder = saveFolder,
                 .draws = true,
                 .sounds = true,
                 .repeatable = false});
  Os& os = Os::Get();
  os.openLink = Window::OpenLink;
  os.copyText = Window::CopyText;

  const NetworkWatcher network;
  FramePacer pacer;
  while (!os.quitRequested) {
    const double seconds = pacer.WaitForNextFrame();
    window.PollEvents();
    screen::SetSize(window.Size());
    os.online = IsOnline(network);
    engine.Frame(seconds);
    engine.Draw();
    window.Present();
  }
  engine.Quit();
}

}  // namespace fern
