#pragma once

#include <array>

#include "engine/scene/Scene.h"

namespace fern {

class PointerArea;
class Toggle;
struct Pointer;

// The player's named buttons. Those without a key or a place on screen are only ever Set.
enum class Action {
  Fire,
  Zoom,
  Reload,
  Sprint,
  Jump,
  Crouch,
  NextWeapon,
  PreviousWeapon,
  FireMode,
  Melee,
  Flashlight,
  Count
};

// Joins the touch controls, the keys and the mouse into one set of axes and buttons.
//
// The levels block input by hiding, fading or covering the touch controls, so keys and mouse act
// only while a finger could reach the look pad.
class InputControl : public Component {
 public:
  // Set before creation; any may be empty.
  Ref<PointerArea> lookPad;
  Ref<PointerArea> stick;
  Ref<Object> stickKnob;
  // A captured mouse cannot reach it, so F flips it.
  Ref<Toggle> autoFireToggle;
  // Slows the look while zoomed.
  float lookScale = 1;
  // Nothing acts any more: the player is dead.
  bool locked = false;

  // Makes the area an on-screen button. A thumb on the fire button also looks around.
  void Attach(Action action, PointerArea& area);
  // Presses or releases the action, as its on-screen button does.
  void Set(Action action, bool down);

  // Whether the player is in control now. Always so without a look pad.
  bool IsActing() const;
  bool Held(Action action) const;
  bool Pressed(Action action) const;
  // For what a key holds on, but a thumb taps on and off.
  void Switch(Action action, bool& state) const;
  // Strafe and forward, at most 1 long.
  Vec2 Move() const;
  // Degrees to the right and upwards in this frame, at a sensitivity of 1.
  Vec2 Look() const;
  // How far a pixel of a drag on the look pad turns the view now, at a sensitivity of 1.
  float DegreesPerPixel() const;
  // Pixels from the stick's centre at which it is pushed all the way.
  float StickReach() const;

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  struct TouchButton {
    int fingers = 0;
    bool pressed = false;
  };

  void Drag(const Pointer& pointer);
  void PushStick(Vec2 push);

  std::array<TouchButton, static_cast<size_t>(Action::Count)> buttons;
  Vec2 stickPush;
  Vec2 dragged;
  mutable int64_t actingAsOf = -1;
  mutable bool acting = false;
};

}  // namespace fern
