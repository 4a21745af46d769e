/*
 * Switches scenes in two steps. Request prepares the assets of the new scene and stores a pending
 * load, and Update later follows its progress and makes the switch once the assets are done and
 * activation is allowed. The caller and the loader share the SceneLoad, so the caller can read
 * progress or release a held activation between updates.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>

#include "engine/core/Asset.h"
#include "engine/core/Memory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace fern {
namespace {

constexpr float ReadyProgress = 0.9F;

int IndexOf(std::string_view name) {
  const auto& list = SceneLoader::Get().buildList;
  const auto found = std::ranges::find(list, name, &SceneDefinition::name);
  if (found == list.end()) throw std::out_of_range(fmt::format("no scene is named \"{}\"", name));
  return static_cast<int>(found - list.begin());
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoader::Request(int index, bool blocking) {
  // A bad index throws here, before anything changes, so a load already waiting stays in place.
  const SceneDefinition& definition = buildList.at(index);
  memory::Loading(true);
  assets::BeginScene();
  if (definition.prepare) definition.prepare();
  // What the old scene has already let go of makes room for the new one's making.
  LetGoOfEarlierScenes();
  pending = std::make_shared<SceneLoad>();
  pending->index = index;
  pending->blocking = blocking;
  // At least 1, because Update divides by it.
  pending->assetsAtStart = std::max(assets::Pending(), 1);
  return pending;
}

void SceneLoader::Update() {
  // Nothing of the old scene shows again while a blocking load waits, so it makes room first.
  if (pending && pending->blocking) LeaveOldScene();
  if (pending && (repeatable || pending->blocking)) assets::FinishAll();
  assets::RemoveScaffolding();
  if (!pending) return;
  const float left = static_cast<float>(assets::Pending()) / pending->assetsAtStart;
  // With 10 assets at the start and 4 left, progress is 0.9 * 0.6 = 0.54. The max keeps it from
  // falling when more assets become pending.
  pending->progress = std::max(pending->progress, ReadyProgress * (1 - left));
  if (pending->progress < ReadyProgress || !pending->allowActivation) return;

  // Cleared before the new scene is built, so a load requested during the build is kept for a
  // later Update.
  const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
  LeaveOldScene();
  activeIndex = load->index;
  ++loadsDone;
  load->progress = 1;
  Clock::Get().sceneStart = Clock::Get().now;
  Build(buildList[activeIndex].build);
  memory::Loading(false);
}

void SceneLoader::LeaveOldScene() {
  World::Get().Unload();
  LetGoOfEarlierScenes();
}

void SceneLoader::LetGoOfEarlierScenes() {
  assets::ReleaseEarlierScenes();
  if (onOldSceneGone) onOldSceneGone();
}

void scene::Load(int buildIndex) { SceneLoader::Get().Request(buildIndex, true); }

void scene::Load(std::string_view name) { Load(IndexOf(name)); }

std::shared_ptr<SceneLoad> scene::LoadAsync(std::string_view name, Activation activation) {
  std::shared_ptr<SceneLoad> load = SceneLoader::Get().Request(IndexOf(name), false);
  // Set before any Update can see the load, so a held one cannot slip through.
  load->allowActivation = activation == Activation::AtOnce;
  return load;
}

int scene::ActiveIndex() { return SceneLoader::Get().activeIndex; }

std::string_view scene::ActiveName() {
  const SceneLoader& loader = SceneLoader::Get();
  return loader.activeIndex < 0 ? std::string_view() : loader.buildList[loader.activeIndex].name;
}

int scene::LoadCount() { return SceneLoader::Get().loadsDone; }

}  // namespace fern
