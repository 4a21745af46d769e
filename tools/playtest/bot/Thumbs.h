#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace fern {
class Control;
class InputControl;
}  // namespace fern

namespace fern::playtest {

// One finger on the screen. It lifts when it goes out of scope.
class Finger {
 public:
  explicit Finger(int id) : id(id) {}
  ~Finger() { Lift(); }
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;

  bool IsDown() const { return position.has_value(); }
  // Does nothing if it is down already, or if something covers the control.
  void PutOn(const Control& control);
  void PutAt(Vec2 pixel);
  void MoveTo(Vec2 pixel);
  void Lift();

  std::optional<Vec2> position;
  Vec2 landing;

 private:
  int id;
};

// Works the on-screen controls of a shooting level, through touch events only.
class Thumbs {
 public:
  static constexpr float FastestTurn = 180;

  explicit Thumbs(InputControl& controls);

  // Degrees to the right and downwards, in this frame; a wider turn is cut short.
  void Turn(Vec2 degrees);
  // Strafe and forward.
  void Walk(Vec2 push);
  void HoldFire(bool held);
  void HoldReload(bool held);
  void LetGo();

 private:
  Ref<InputControl> controls;
  Ref<Control> fireButton;
  Ref<Control> reloadButton;
  Finger look{1};
  Finger stick{2};
  Finger fire{3};
  Finger reload{4};
};

}  // namespace fern::playtest
