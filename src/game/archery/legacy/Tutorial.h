#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class Animator;
class AudioSource;

// The older loop's lesson: one hit on the target, and back to the menu.
class Tutorial : public Component {
 public:
  // Switched on by the hit.
  Ref<Animator> animator;
  Ref<Object> hand;
  Ref<AudioSource> audioSource;

  void hit() { Start(endTutorial()); }

 private:
  void OnFrame() override;

  Routine endTutorial();
};

}  // namespace fern
