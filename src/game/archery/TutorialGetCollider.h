#pragma once

#include "engine/scene/Component.h"

namespace fern {

// A trigger on the path that halts the tutorial's creature where it is easy to hit.
class TutorialGetCollider : public Component {
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace fern
