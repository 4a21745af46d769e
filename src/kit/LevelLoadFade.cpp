/*
 * Runs each fade as a routine that sets the image's alpha frame by frame. Starting one stops the
 * other, so they never fight over the image.
 */
#include "kit/LevelLoadFade.h"

#include "engine/ui/Graphic.h"

namespace fern {

void LevelLoadFade::FadeIn(Color color, float fadeLength) {
  fade.Stop();
  fade = Start(FadingIn(color, fadeLength));
}

void LevelLoadFade::FadeOut(Color color, float fadeLength) {
  fade.Stop();
  fade = Start(FadingOut(color, fadeLength));
}

Routine LevelLoadFade::FadingIn(Color color, float fadeLength) {
  for (float elapsed = 0; elapsed < fadeLength; elapsed += time::RealDelta()) {
    Show(color, 1 - elapsed / fadeLength);
    co_await NextFrame();
  }
  // The loop ends before it shows 0, so this step switches the image off.
  Show(color, 0);
}

Routine LevelLoadFade::FadingOut(Color color, float fadeLength) {
  Show(color, 0);
  co_await RealSeconds(0.8F);
  for (float elapsed = 0; elapsed < fadeLength;) {
    // Counted before showing, so the last pass reaches full alpha before fadedOut is raised.
    elapsed += time::Delta();
    Show(color, elapsed / fadeLength);
    co_await NextFrame();
  }
  fadedOut();
}

void LevelLoadFade::Show(Color color, float alpha) {
  image->color = {Vec3(color), Clamp01(alpha)};
  image->SetEnabled(alpha > 0);
}

}  // namespace fern
