/*
 * Brings in a scene behind a loading bar that runs on its own timer and does not show the real
 * loading progress.
 */
#include "game/levelflow/LoadingRoutine.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"

namespace fern {

Routine LoadBehindBar(std::function<float()> fill, std::string sceneName) {
  while (fill() <= 0.9F) co_await NextFrame();
  // Held back so that the scene cannot appear before the last line allows it.
  const auto async = scene::LoadAsync(sceneName, scene::Activation::Held);
  while (async->Progress() < 0.9F) co_await NextFrame();
  async->allowActivation = true;
}

Routine LoadBehindBar(Ref<Image> bar, std::string sceneName) {
  return LoadBehindBar([bar] { return bar->FillAmount(); }, std::move(sceneName));
}

void FillLoadingBar(Image& bar) { bar.SetFillAmount(bar.FillAmount() + time::RealDelta() / 3); }

}  // namespace fern
