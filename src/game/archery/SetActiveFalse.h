#pragma once

#include "engine/scene/Object.h"

namespace fern {

// Hides a banner once `time` has run down, which it does by the frame and not by the second.
class SetActiveFalse : public Component {
 public:
  float time = 0;

  // For 75 frames.
  static void Show(Object& banner) {
    banner.SetActive(true);
    banner.Get<SetActiveFalse>()->time = 15;
  }

 private:
  void OnFrame() override {
    if (time > 0) {
      time -= 0.2F;
    } else {
      object.SetActive(false);
    }
  }
};

}  // namespace fern
