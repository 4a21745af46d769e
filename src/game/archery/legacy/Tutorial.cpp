/*
 * A press hides the hand, while a hit plays a sound and switches an animation on, then calls the
 * manager's `home` a second later.
 */
#include "game/archery/legacy/Tutorial.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/archery/legacy/Manager.h"

namespace fern {

void Tutorial::OnFrame() {
  if (input::PointerHeld()) hand->SetActive(false);
}

Routine Tutorial::endTutorial() {
  audioSource->Play();
  animator->SetEnabled(true);
  co_await Seconds(1);
  FindFirst<Manager>()->home();
}

}  // namespace fern
