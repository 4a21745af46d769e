#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

// Every position and movement, in events and in queries, is in pixels from the top left corner of
// the screen: x grows to the right and y grows DOWNWARDS.
namespace fern {

// What the window, or whoever stands in for it, reports.
namespace events {

struct TouchDown {
  int id;
  Vec2 position;
};
struct TouchMove {
  int id;
  Vec2 position;
};
struct TouchUp {
  int id;
  Vec2 position;
};
// `travel` is the hand's movement, which goes on while the mouse is captured.
struct MouseMove {
  Vec2 position;
  Vec2 travel;
};
// Notches, positive away from the player.
struct Wheel {
  float turn;
};
// Mouse buttons too. A further KeyDown of a held key is the keyboard's auto-repeat.
struct KeyDown {
  Key key;
};
struct KeyUp {
  Key key;
};
// UTF-8.
struct Text {
  std::string text;
};
struct Focus {
  bool gained;
};

}  // namespace events

using InputEvent =
    std::variant<events::TouchDown, events::TouchMove, events::TouchUp, events::MouseMove,
                 events::Wheel, events::KeyDown, events::KeyUp, events::Text, events::Focus>;

// Every touch is seen for one frame as Began and for one, a later one, as Ended or Canceled.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  // Where it landed.
  Vec2 start;
  // Since the last frame; zero in the first.
  Vec2 delta;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Queues events and turns them into the state of one frame, which the game reads through `input::`.
class Input : public Current<Input> {
 public:
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

  struct State {
    std::vector<Touch> touches;
    Keys held, pressed, repeated, released;
    Vec2 pointer;
    Vec2 mouseTravel;
    float wheel = 0;
    std::string text;
    bool focused = true;
    // Whether the player last used a mouse or keys rather than a finger.
    bool usesMouse = false;
    bool mouseCaptured = false;
  };

  void Push(const InputEvent& event) { queue.push_back(event); }
  void BeginFrame();

  // What the window should do after this frame.
  bool CapturesMouse() const { return captureWished && state.focused && state.usesMouse; }
  bool EntersText() const { return textWished; }

  State state;
  bool captureWished = false;
  bool textWished = false;

 private:
  // Each returns false to leave its event, and all after it, to the next frame.
  bool Apply(const events::TouchDown& event);
  bool Apply(const events::TouchMove& event);
  bool Apply(const events::TouchUp& event);
  bool Apply(const events::MouseMove& event);
  bool Apply(const events::Wheel& event);
  bool Apply(const events::KeyDown& event);
  bool Apply(const events::KeyUp& event);
  bool Apply(const events::Text& event);
  bool Apply(const events::Focus& event);

  Touch* FindTouch(int id);
  bool BeginTouch(int id, Vec2 position);
  bool EndTouch(int id, TouchPhase how);
  void ForgetLastFrame();

  std::deque<InputEvent> queue;
  Vec2 mousePosition;
  bool mouseIsTouching = false;
};

namespace input {

// Takes effect at the start of the next frame.
void Push(const InputEvent& event);

// In the order they began. The mouse's left button is the touch with id 0 while the mouse is free.
inline std::span<const Touch> Touches() { return Input::Get().state.touches; }

// The pointer is the oldest touch, or the mouse while nothing touches.
inline Vec2 PointerPosition() { return Input::Get().state.pointer; }
inline bool PointerPressed() {
  return !Touches().empty() && Touches()[0].phase == TouchPhase::Began;
}
inline bool PointerHeld() { return !Touches().empty() && !Touches()[0].IsOver(); }
inline bool PointerReleased() { return !Touches().empty() && Touches()[0].IsOver(); }

// A key that goes down and up between two frames is both pressed and released in the second.
inline bool Held(Key key) { return Input::Get().state.held[static_cast<size_t>(key)]; }
inline bool Pressed(Key key) { return Input::Get().state.pressed[static_cast<size_t>(key)]; }
inline bool Released(Key key) { return Input::Get().state.released[static_cast<size_t>(key)]; }
// Pressed, or repeated by the keyboard: for editing text.
inline bool Typed(Key key) { return Input::Get().state.repeated[static_cast<size_t>(key)]; }

// These three count this frame only.
inline Vec2 MouseDelta() { return Input::Get().state.mouseTravel; }
inline float Wheel() { return Input::Get().state.wheel; }
inline const std::string& TypedText() { return Input::Get().state.text; }

inline bool HasFocus() { return Input::Get().state.focused; }

// Wishes last one frame, so that they end with whoever makes them. The mouse is captured only in a
// focused window, and only once the player has used it or a key since the last finger.
inline void WishMouseCapture() { Input::Get().captureWished = true; }
inline void WishTextEntry() { Input::Get().textWished = true; }
inline bool MouseCaptured() { return Input::Get().state.mouseCaptured; }

}  // namespace input
}  // namespace fern
