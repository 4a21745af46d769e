#pragma once

#include "engine/scene/Object.h"

namespace fern {

// Trails a camera behind and above an arrow.
class FollowArrow : public Component {
 public:
  float distance = 4;
  float height = 1;
  float heightDamping = 2;
  float rotationDamping = 3;
  Ref<Object> camTarget;

 private:
  void OnLateFrame() override;
};

}  // namespace fern
