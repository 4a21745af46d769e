#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace fern {

class Graphic;

// Fades the view in when the player starts, and out when the player dies.
class LevelLoadFade : public Component {
 public:
  Ref<Graphic> image;
  // The view is dark: the level's game-over routine takes over.
  Event<> fadedOut;

  // In real time.
  void FadeIn(Color color, float fadeLength);
  // After 0.8 s of real time, in game time: it never ends behind a panel that has stopped the
  // clock.
  void FadeOut(Color color, float fadeLength);

 private:
  Routine FadingIn(Color color, float fadeLength);
  Routine FadingOut(Color color, float fadeLength);
  void Show(Color color, float alpha);

  Task fade;
};

}  // namespace fern
