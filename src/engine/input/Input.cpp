/*
 * Applies queued events in order to the state that one frame sees. An Apply that returns false
 * stops the frame there: its event stays at the front and is tried again next frame, with those
 * behind it still waiting. So a quick tap is spread over frames and its beginning is seen before
 * its end.
 */
#include "engine/input/Input.h"

#include <utility>

namespace fern {
namespace {

constexpr int MouseTouch = 0;

}  // namespace

void input::Push(const InputEvent& event) { Input::Get().Push(event); }

void Input::BeginFrame() {
  ForgetLastFrame();
  // Every remaining touch is Stationary by now, so EndTouch can't refuse and its result needs no
  // check.
  if (state.mouseCaptured && mouseIsTouching) {
    EndTouch(MouseTouch, TouchPhase::Canceled);
    mouseIsTouching = false;
  }
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
  if (!state.touches.empty()) state.pointer = state.touches[0].position;
}

void Input::ForgetLastFrame() {
  state.mouseCaptured = CapturesMouse();
  captureWished = textWished = false;
  // Ended touches must go before the phases are reset, or they would come back as Stationary.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  state.pressed = state.repeated = state.released = {};
  state.mouseTravel = {};
  state.wheel = 0;
  state.text.clear();
}

Touch* Input::FindTouch(int id) {
  const auto found = std::ranges::find(state.touches, id, &Touch::id);
  return found == state.touches.end() ? nullptr : &*found;
}

bool Input::BeginTouch(int id, Vec2 position) {
  // An id whose touch ended this frame has to wait until that touch is removed, which keeps ids
  // unique. A second down for a touch still going on is dropped.
  if (const Touch* earlier = FindTouch(id)) return !earlier->IsOver();
  state.touches.push_back({.id = id, .position = position, .start = position, .delta = {}});
  return true;
}

bool Input::EndTouch(int id, TouchPhase how) {
  Touch* touch = FindTouch(id);
  // A touch that began this frame can't end in it. An unknown or finished one counts as handled,
  // so it never blocks the queue.
  if (touch && touch->phase == TouchPhase::Began) return false;
  if (touch && !touch->IsOver()) touch->phase = how;
  return true;
}

bool Input::Apply(const events::TouchDown& event) {
  state.usesMouse = false;
  return BeginTouch(event.id, event.position);
}

// A touch's first frame shows where it landed, so a move waits for the second.
bool Input::Apply(const events::TouchMove& event) {
  Touch* touch = FindTouch(event.id);
  if (!touch || touch->IsOver() || touch->position == event.position) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = TouchPhase::Moved;
  // Several moves in a frame add up: from x 10 to 13 to 18 gives a delta of 8.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  return true;
}

bool Input::Apply(const events::TouchUp& event) {
  // Moves to the final position first, so that the last stretch counts. If the move has to wait,
  // the end waits with it.
  return Apply(events::TouchMove{event.id, event.position}) &&
         EndTouch(event.id, TouchPhase::Ended);
}

bool Input::Apply(const events::MouseMove& event) {
  if (mouseIsTouching && !Apply(events::TouchMove{MouseTouch, event.position})) return false;
  state.mouseTravel += event.travel;
  state.usesMouse = true;
  // While captured, the pointer stays put and only the travel grows.
  if (!state.mouseCaptured) state.pointer = mousePosition = event.position;
  return true;
}

bool Input::Apply(const events::Wheel& event) {
  state.wheel += event.turn;
  return true;
}

bool Input::Apply(const events::KeyDown& event) {
  const auto bit = static_cast<size_t>(event.key);
  if (event.key == Key::MouseLeft && !state.mouseCaptured && !mouseIsTouching) {
    // Returns before any key state changes, so the retry still counts as a new press.
    if (!BeginTouch(MouseTouch, mousePosition)) return false;
    mouseIsTouching = true;
  }
  // A down for a key already held sets only `repeated`; the first one sets both.
  if (!state.held[bit]) state.pressed.set(bit);
  state.held.set(bit);
  state.repeated.set(bit);
  state.usesMouse = true;
  return true;
}

bool Input::Apply(const events::KeyUp& event) {
  const auto bit = static_cast<size_t>(event.key);
  if (event.key == Key::MouseLeft && mouseIsTouching) {
    if (!EndTouch(MouseTouch, TouchPhase::Ended)) return false;
    mouseIsTouching = false;
  }
  // The up of a key not held, such as one let go by the loss of focus, reports no release.
  if (state.held[bit]) state.released.set(bit);
  state.held.reset(bit);
  return true;
}

bool Input::Apply(const events::Text& event) {
  state.text += event.text;
  return true;
}

// The releases of whatever is down will go to another window.
bool Input::Apply(const events::Focus& event) {
  if (!event.gained) {
    for (const Touch& touch : state.touches) {
      // A touch that has just begun puts the whole event off a frame. Those already canceled do no
      // harm on the retry, since they are gone by then.
      if (!EndTouch(touch.id, TouchPhase::Canceled)) return false;
    }
    state.released |= std::exchange(state.held, {});
    mouseIsTouching = false;
  }
  state.focused = event.gained;
  return true;
}

}  // namespace fern
