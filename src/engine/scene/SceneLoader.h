#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Current.h"

namespace fern {

// An entry of the build list; its place in the list is its build index.
struct SceneDefinition {
  std::string name;
  std::function<void()> build;
  // Declares the scene's assets, so that the workers make them behind the loading bar.
  std::function<void()> prepare;
};

// A scene on its way in. It replaces the active one at the start of a frame, once its assets are
// made and activation is allowed.
class SceneLoad {
 public:
  bool allowActivation = true;

  // Stays at 0.9 while activation is held, and is 1 once the scene runs.
  float Progress() const { return progress; }

 private:
  friend class SceneLoader;

  int index = 0;
  int assetsAtStart = 0;
  float progress = 0;
  bool blocking = false;
};

class SceneLoader : public Current<SceneLoader> {
 public:
  // A `repeatable` loader waits for the assets, so that a load always takes the same frames.
  SceneLoader(std::vector<SceneDefinition> buildList, bool repeatable)
      : buildList(std::move(buildList)), repeatable(repeatable) {}

  // A later request replaces one that is still waiting.
  std::shared_ptr<SceneLoad> Request(int index, bool blocking);
  void Update();

  const std::vector<SceneDefinition> buildList;
  int activeIndex = -1;
  int loadsDone = 0;
  // Once assets of earlier scenes are let go, for the devices to drop their copies too.
  std::function<void()> onOldSceneGone;

 private:
  void LeaveOldScene();
  void LetGoOfEarlierScenes();

  std::shared_ptr<SceneLoad> pending;
  bool repeatable;
};

namespace scene {

enum class Activation { AtOnce, Held };

// The scene is there at the start of the next frame. An unknown scene throws.
void Load(int buildIndex);
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name,
                                     Activation activation = Activation::AtOnce);

// -1 and empty before the first scene.
int ActiveIndex();
std::string_view ActiveName();
// Counts every load, also of the same scene again.
int LoadCount();

}  // namespace scene
}  // namespace fern
