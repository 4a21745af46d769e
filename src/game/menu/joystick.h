#pragma once

#include "engine/scene/Component.h"

namespace fern {

// On the on-screen joystick: hides it when the remote flag asks for that.
class joystick : public Component {
 public:
  static inline Ref<joystick> Instance;

  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace fern
