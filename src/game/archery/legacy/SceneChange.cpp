#include "game/archery/legacy/SceneChange.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneLoader.h"

namespace fern {

void SceneChange::FindObjects() {
  transitionController = Find("Screen transition")->Get<Animator>();
  loadingText = Find("Loading text");
  loadingText->SetActive(false);
}

// In real time: a level that ends during that second stops the clock.
Routine SceneChange::To(Destination destination) {
  time::SetScale(1);
  transitionController->SetBool("Transition", true);
  co_await RealSeconds(1);
  time::SetScale(1);
  std::visit([](auto next) { scene::Load(next); }, destination);
  loadingText->SetActive(true);
}

}  // namespace fern
