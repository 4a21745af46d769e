/*
 * Steps the engine by hand at a fixed frame length, and builds waits, taps, scene loads and
 * pictures on that. Frames is the one place that runs an engine frame, so both hooks cover every
 * wait and tap.
 */
#include "playtest/Session.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/os/Os.h"
#include "engine/render/Graphics.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "game/shared/Settings.h"

namespace fern::playtest {
namespace {

// Noon on 1 June 2025, UTC.
constexpr int64_t StartDate = 1'748'779'200;
// Differs from the fingers of BowHand and MenuWalker, so a tap does not disturb a touch they hold.
constexpr int TappingFinger = 9;

std::unique_ptr<Window> OpenWindow(glm::ivec2 size) {
  return std::make_unique<Window>(WindowOptions{.size = size, .offscreen = true});
}

}  // namespace

// The window is declared before the engine, so it opens first and closes last.
Session::Session(const SessionOptions& options)
    : size(options.size),
      drawsThroughout(options.drawsThroughout),
      window(drawsThroughout ? OpenWindow(size) : nullptr),
      engine({.buildList = options.buildList,
              .seed = options.seed,
              .screenSize = options.size,
              .saveFolder = options.saveFolder,
              .draws = drawsThroughout,
              .startDate = StartDate}) {
  Os::Get().online = settings.network != Settings::Network::Offline;
}

Session::~Session() { engine.Quit(); }

// aroundFrame has to call runFrame, or that frame does not happen.
void Session::Frames(int count) {
  const std::function<void()> runFrame = [this] { engine.Frame(FrameSeconds); };
  for (int i = 0; i < count; ++i) {
    aroundFrame ? aroundFrame(runFrame) : runFrame();
    if (afterFrame) afterFrame();
  }
}

void Session::Wait(double seconds) {
  // Rounds to whole frames: 0.25 seconds is 15, and 0.005 is none.
  Frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

// The condition is tested before the first frame and again after the last, so 0 seconds still
// tests it once.
bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame * FrameSeconds >= seconds) return false;
    Frames();
  }
  return true;
}

void Session::TapAt(Vec2 pixel) {
  input::Push(events::TouchDown{TappingFinger, pixel});
  Frames(3);
  input::Push(events::TouchUp{TappingFinger, pixel});
  Frames(2);
}

bool Session::Tap(std::string_view text) {
  for (const ui::VisibleButton& shown : ui::VisibleButtons()) {
    // A match out of reach does not end the search, as a later button may bear the same text.
    if (shown.label != text && shown.name != text) continue;
    if (const std::optional<Vec2> pixel = ui::TapPoint(*shown.button)) {
      TapAt(*pixel);
      return true;
    }
  }
  return false;
}

void Session::Load(std::string_view sceneName) {
  if (scene::ActiveIndex() <= 0) Wait(0.5);
  scene::Load(sceneName);
  Frames();
}

void Session::Draw() {
  if (!window) {
    window = OpenWindow(size);
    assets::SetPresenting(true);
  }
  // Frames that were not drawn may leave assets unfinished, and the picture would lack them.
  if (!drawsThroughout) assets::FinishAll();
  engine.Draw();
}

void Session::Show() {
  Draw();
  window->Finish();
}

Picture Session::Capture() {
  Draw();
  return Graphics::Get().Capture();
}

void SavePicture(const Picture& picture, const std::filesystem::path& file) {
  if (!pictures::SavePng(picture, file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace fern::playtest
