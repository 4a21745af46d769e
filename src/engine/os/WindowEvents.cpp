/*
 * Turns SDL's events into the engine's input events. PollEvents first brings mouse capture and
 * text entry in line with what Input asks for, then empties SDL's queue into Handle, which pushes
 * the matching event or requests a quit. Positions of mouse and fingers are converted to pixels on
 * the way, so both share one scale.
 */
#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/os/Os.h"
#include "engine/os/Window.h"

namespace fern {
namespace {

std::optional<Key> KeyAt(SDL_Scancode code) {
  constexpr std::pair<SDL_Scancode, Key> Named[] = {
      {SDL_SCANCODE_LEFT, Key::Left},       {SDL_SCANCODE_RIGHT, Key::Right},
      {SDL_SCANCODE_UP, Key::Up},           {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_SPACE, Key::Space},     {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_AC_BACK, Key::Escape},  {SDL_SCANCODE_RETURN, Key::Return},
      {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_LSHIFT, Key::Shift},    {SDL_SCANCODE_RSHIFT, Key::Shift}};
  // Letters are mapped by their distance from A, so Key must list them in a row as SDL does:
  // SDL_SCANCODE_C lies 2 after A and becomes Key::A + 2. Scancodes name places on the keyboard,
  // whatever its layout.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  for (const auto& [scancode, key] : Named) {
    if (scancode == code) return key;
  }
  return {};
}

std::optional<Key> MouseButton(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return Key::MouseLeft;
  if (button == SDL_BUTTON_RIGHT) return Key::MouseRight;
  return {};
}

void PushKey(std::optional<Key> key, bool down) {
  // Keys and buttons without a counterpart end here.
  if (!key) return;
  down ? input::Push(events::KeyDown{*key}) : input::Push(events::KeyUp{*key});
}

void PushFinger(const SDL_TouchFingerEvent& finger, Vec2 screen) {
  // A laptop's touchpad reports fingers too, but it is a mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Id 0 is left to the mouse.
  const int id = 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
  // SDL gives fingers as fractions of the window: (0.5, 0.25) on 1280 by 720 pixels is (640, 180).
  const Vec2 position = Vec2(finger.x, finger.y) * screen;
  if (finger.type == SDL_FINGERDOWN) input::Push(events::TouchDown{id, position});
  if (finger.type == SDL_FINGERMOTION) input::Push(events::TouchMove{id, position});
  if (finger.type == SDL_FINGERUP) input::Push(events::TouchUp{id, position});
}

}  // namespace

void Window::PollEvents() {
  const Input& input = Input::Get();
  // Compared first, so that SDL is called only when the wish has changed.
  if (input.CapturesMouse() != SDL_GetRelativeMouseMode()) {
    SDL_SetRelativeMouseMode(input.CapturesMouse() ? SDL_TRUE : SDL_FALSE);
  }
  if (input.EntersText() != SDL_IsTextInputActive()) {
    input.EntersText() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

Vec2 Window::ToPixels(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  // SDL reports the mouse in window points. With 1280 points and 2560 pixels across, an x of 100
  // becomes 200.
  return Vec2(x, y) * Vec2(Size()) / Vec2(points);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return os::Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PushKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return input::Push(events::Text{event.text.text});
    case SDL_MOUSEMOTION:
      // Only the position is scaled; the relative motion stays as SDL reports it.
      return input::Push(events::MouseMove{ToPixels(event.motion.x, event.motion.y),
                                           Vec2(event.motion.xrel, event.motion.yrel)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the button event follows a move to the place of the
      // click.
      input::Push(events::MouseMove{ToPixels(event.button.x, event.button.y)});
      return PushKey(MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      return input::Push(events::Wheel{event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return PushFinger(event.tfinger, Size());
    case SDL_WINDOWEVENT:
      // Other window events, such as a resize, push nothing; Size asks SDL afresh each time.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input::Push(events::Focus{true});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::Push(events::Focus{false});
      return;
  }
}

}  // namespace fern
