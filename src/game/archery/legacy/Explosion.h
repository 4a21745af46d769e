#pragma once

#include "engine/scene/Object.h"

namespace fern {

// A fire arrow's blast. It kills the walkers in range, and the sphere trigger on its object swells
// for a moment.
class Explosion : public Component {
 public:
  float killRange = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void explode();
  Routine removeCollider();

  Ref<Collider> sphereCollider;
};

}  // namespace fern
