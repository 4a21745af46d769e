#pragma once

#include "engine/render/Renderer.h"

namespace fern {

// Gives a dinosaur its outline while the player aims at it.
class AimOutline {
 public:
  Material normalMat;
  Material outlinedMat;
  // For a template that fades its creature away; the rules never put it on.
  Material DisolveMat;

  // Once a frame. It keeps the outline while the aim passes straight to another creature.
  void Follow(Object& creature);
  void Show(Object& creature, bool outlined);

 private:
  bool shown = false;
};

}  // namespace fern
