/*
 * Feeds the game random input until its clock reaches the given minutes, then reports failures,
 * stuck places, scene loads and a hash of the final state. Each round carries out one habit drawn
 * by weight, runs some frames, and checks whether the scene or its reachable buttons have stayed
 * the same for too long; if so, it is counted and the menu is loaded. The monkey's own choices
 * share one seeded generator, so adding or removing a draw changes the rest of the run.
 */
#include "playtest/Monkey.h"

#include "engine/input/Input.h"
#include "engine/os/Os.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/shared/Scenes.h"
#include "playtest/bot/Play.h"

namespace fern::playtest {
namespace {

// With the same buttons within reach for this long, or in the same scene, it counts as stuck.
constexpr double SameButtonsSeconds = 2 * 60;
constexpr double SameSceneSeconds = 30 * 60;
// These may stay down from one round to the next, as touches 1 to 4.
constexpr int Fingers = 4;

struct Target {
  std::string name;
  Vec2 pixel;
};

std::vector<Target> ReachableButtons() {
  std::vector<Target> targets;
  for (const ui::VisibleButton& shown : ui::VisibleButtons()) {
    if (const auto pixel = ui::TapPoint(*shown.button)) targets.push_back({shown.name, *pixel});
  }
  return targets;
}

double Uptime() { return Clock::Get().uptime; }

// Tells how long a value has stayed the same.
class Stillness {
 public:
  // Notices a change only when asked. A new value restarts the time, so that call returns 0.
  double Seconds(const std::string& now) {
    if (std::exchange(last, now) != now) since = Uptime();
    return Uptime() - since;
  }

 private:
  std::string last;
  double since = 0;
};

class Monkey {
 public:
  // The game is seeded with the same number; inverting it gives the monkey a different seed.
  Monkey(Session& session, uint64_t seed) : session(session), rng(~seed) {}

  void Act() {
    // The weights add up to 1000 to match the draw; if they fell short, a high draw would run past
    // the end. A draw of 420 leaves 20 after the first entry and drops below 0 at the second, so
    // two buttons are tapped.
    constexpr std::pair<int, void (Monkey::*)()> Habits[] = {
        {400, &Monkey::TapButton},  {30, &Monkey::TapTwoButtons}, {80, &Monkey::TapAnywhere},
        {250, &Monkey::MoveFinger}, {150, &Monkey::PressKey},     {30, &Monkey::MoveMouse},
        {15, &Monkey::Type},        {12, &Monkey::FlickNetwork},  {12, &Monkey::FlickFocus},
        {18, &Monkey::Idle},        {3, &Monkey::PlayProperly}};
    int draw = rng.Int(0, 1000);
    const auto* habit = std::begin(Habits);
    while ((draw -= habit->first) >= 0) ++habit;
    (this->*habit->second)();
    session.Frames(rng.Int(0, 20));
  }

  bool IsStuck() {
    const std::string visit = std::to_string(scene::LoadCount());
    // Starting with the load count makes a fresh load count as a change, even if it shows the same
    // buttons.
    std::string buttons = visit;
    for (const Target& target : ReachableButtons()) buttons += " " + target.name;
    if (sameButtons.Seconds(buttons) < SameButtonsSeconds &&
        sameScene.Seconds(visit) < SameSceneSeconds) {
      return false;
    }
    log::Error("Stuck in \"{}\" at {:.0f} s, with: {}", scene::ActiveName(), Uptime(), buttons);
    return true;
  }

 private:
  Vec2 Anywhere() { return Vec2{rng.Value(), rng.Value()} * Vec2(screen::Size()); }

  Vec2 AnyButton() {
    const std::vector<Target> targets = ReachableButtons();
    // With no button in reach, any point of the screen will do.
    return targets.empty() ? Anywhere() : targets[rng.Index(targets.size())].pixel;
  }

  void TapButton() { session.TapAt(AnyButton()); }
  void TapAnywhere() { session.TapAt(Anywhere()); }

  void TapTwoButtons() {
    const Vec2 pixels[] = {AnyButton(), AnyButton()};
    // Touches 5 and 6 cannot clash with the lasting fingers. Both go down before a frame runs, so
    // they overlap.
    for (int i = 0; i < 2; ++i) input::Push(events::TouchDown{Fingers + 1 + i, pixels[i]});
    session.Frames(2);
    for (int i = 0; i < 2; ++i) input::Push(events::TouchUp{Fingers + 1 + i, pixels[i]});
  }

  void MoveFinger() {
    const int finger = rng.Index(Fingers);
    std::optional<Vec2>& at = fingers[finger];
    // A finger that is up only goes down in this round, and moves when it is next drawn.
    if (!at) return input::Push(events::TouchDown{finger + 1, *(at = Anywhere())});
    // Each step covers a tenth of what remains, so three steps go about 27% of the way. Chance
    // ends the move, not arrival.
    for (const Vec2 goal = Anywhere(); rng.Chance(0.85F); session.Frames()) {
      input::Push(events::TouchMove{finger + 1, *(at = Lerp(*at, goal, 0.1F))});
    }
    // Emptying the place marks the finger as up. Otherwise it stays down for later rounds.
    if (rng.Chance(0.7F)) input::Push(events::TouchUp{finger + 1, *std::exchange(at, {})});
  }

  void PressKey() {
    constexpr Key Keys[] = {Key::W,         Key::A,      Key::S,         Key::D,
                            Key::R,         Key::C,      Key::Space,     Key::Shift,
                            Key::Escape,    Key::Return, Key::Backspace, Key::MouseLeft,
                            Key::MouseRight};
    const Key key = Keys[rng.Index(std::size(Keys))];
    input::Push(events::KeyDown{key});
    if (rng.Chance(0.7F)) input::Push(events::KeyUp{key});
  }

  void MoveMouse() {
    input::Push(events::MouseMove{Anywhere(), {rng.Range(-400, 400), rng.Range(-200, 200)}});
    input::Push(events::Wheel{static_cast<float>(rng.Int(-1, 2))});
  }

  void Type() {
    // Besides a plain name there is a markup tag, characters of several bytes, a blank, and a byte
    // that is never valid in UTF-8.
    constexpr const char* Texts[] = {"Rex", "<size=900>", "恐竜🦖", " ", "\xFF"};
    input::Push(events::Text{Texts[rng.Index(std::size(Texts))]});
  }

  void FlickNetwork() { Os::Get().online = rng.Chance(0.7F); }

  void FlickFocus() {
    input::Push(events::Focus{false});
    session.Frames(rng.Int(0, 60));
    input::Push(events::Focus{true});
  }

  // Long enough for a video to end, or for the creatures to come.
  void Idle() { session.Wait(rng.Range(1, 10)); }

  // Chance alone would hardly ever reach what lies behind a won level.
  void PlayProperly() {
    // Losing the focus lifts every finger and key.
    FlickFocus();
    // A place left filled would have MoveFinger send moves for a touch that has ended.
    fingers = {};
    if (scene::ActiveIndex() <= scenes::MenuIndex) return;
    // Both values are fixed now, so play ends at the next scene load or after 150 game seconds.
    PlayAWhile(session, [visit = scene::LoadCount(), end = Uptime() + 150] {
      return scene::LoadCount() != visit || Uptime() > end;
    });
    // The buttons may rightly have stayed the same all through play, so their time starts afresh.
    sameButtons = {};
  }

  Session& session;
  Rng rng;
  std::array<std::optional<Vec2>, Fingers> fingers;
  Stillness sameButtons, sameScene;
};

uint64_t HashOfState() {
  std::string state(scene::ActiveName());
  for (const auto& [key, value] : Store::Get().Values()) {
    state +=
        std::visit([&](const auto& typed) { return fmt::format("{}={};", key, typed); }, value);
  }
  for (const auto& object : World::Get().Objects()) {
    const Vec3 at = object->Position();
    state += fmt::format("{} {} {} {} {};", object->name, object->ActiveSelf(), at.x, at.y, at.z);
  }
  // The next random number tells apart runs that look alike but have drawn differently. Taking it
  // advances the game's generator.
  return std::hash<std::string>()(state + std::to_string(Random().Next()));
}

}  // namespace

MonkeyReport RunMonkey(const SessionOptions& options, double minutes) {
  Session session(options);
  Monkey monkey(session, options.seed);
  MonkeyReport report;
  // Looked at between rounds only, so the last one may run past the end.
  while (Uptime() < minutes * 60) {
    monkey.Act();
    if (!monkey.IsStuck()) continue;
    ++report.stuck;
    session.Load(scenes::Menu);
  }
  report.failures = failures::Count();
  report.scenes = scene::LoadCount();
  report.hash = HashOfState();
  return report;
}

}  // namespace fern::playtest
