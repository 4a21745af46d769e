#pragma once

#include <memory>

#include "engine/scene/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace fern {

// Loads the menu behind a bar, and lets it in when the player presses Next.
class Loading : public Component {
 public:
  using MyDelegate = std::function<void()>;

  Ref<Slider> loadingImage;
  Ref<Object> NextButton;
  // Of the bar, a second.
  float Speed = 0;
  bool TimerStart = false;
  // A scene may set these two; the menu is loaded and nothing is called whatever they say.
  std::string SceneName;
  MyDelegate OnadClosed;

  void OnNextLevelClicked();
  void OnadClosedEvent();

  void OnEnable() override { TimerStart = true; }
  void OnDisable() override { TimerStart = false; }
  void OnStart() override;
  void OnFrame() override;

 private:
  std::shared_ptr<SceneLoad> async;
};

// A loading screen that goes on to the menu by itself.
class LoadingPanel : public Component {
 public:
  Ref<Slider> LoadSlider;

  // A hook for scenes to bind; it has no effect.
  void LoadScene() {}

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine LoadMenu();
};

// Shows dinosaur facts while the player waits.
class LoadingTextManager : public Component {
 public:
  static inline Ref<LoadingTextManager> Instance;
  static const std::array<std::string, 8> tips;

  Ref<Text> tiptxt;
  int index = 0;

  // Shows another fact, and again every two seconds.
  void ChangeScreen();

  void OnCreate() override { Instance = this; }
  void OnStart() override { tiptxt->text = PickFact(); }

 private:
  const std::string& PickFact();
};

class ShowLoadingText : public Component {
 public:
  Ref<Object> LoadingText;

  void LoadingTextOnScreenTransition() { LoadingText->SetActive(true); }
};

}  // namespace fern
