#pragma once

#include "engine/scene/Object.h"

namespace fern {

// An ice arrow's patch of frost, which dies down and removes itself.
class FreezeArea : public Component {
 public:
  float lifetime = 0;

 private:
  void OnCreate() override { Start(Thaw()); }

  Routine Thaw();
  void StopParticles();
};

}  // namespace fern
