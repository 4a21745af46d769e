#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fern {

// The menu's panel switcher: it also knows the current level screen and loads the play scenes.
class MenuManager : public Component {
 public:
  static inline Ref<MenuManager> instance;
  // The chosen gun may not hunt the chosen creature.
  static inline bool Forbidden = false;
  // Which mode last came back from its end panel.
  static inline bool NextFromLevelMode = false;
  static inline bool NextFromArcherMode = false;
  static inline bool NextFromSurvivalMode = false;
  static inline bool OnSurvival = false;

  Ref<Object> Menupanel, AnimalSelectionPanel, GunSlectionPanel, LevelSelectionPanel;
  Ref<Object> ExitPanel, Settingpanel, LoadingPanel, ModeSelection;
  Ref<Object> AnimalModels, GunsModel, MovingCam;
  // The 3D content behind the screens, let go once the loading panel covers it for good.
  std::vector<Ref<Object>> Stage;
  Ref<Text> CashText;
  Ref<Text> WarningText;
  Ref<Image> loadingBar;
  Ref<AudioSource> Audio;
  AudioClip ButtonPress, BackPress, SlideSound;

  Ref<Object> CurrentLevelsSelectionScreen;

  // An unknown name changes nothing.
  void PanelSelect(std::string_view Panel);
  void CurrentLevelsScreen();
  void Permission();
  Routine Forbid();
  // Waits for the bar, so the caller shows the loading panel first.
  Routine LoadingScene(std::string SceneName);

  void LevelsBackButtonFn();
  void SurvivalModeButton();
  void ArcheryMode();
  void BackOnMode();
  void escap() { PanelSelect("ExitPanel"); }
  void no() { PanelSelect("MenuPanel"); }
  void Exit();

  void ButtonNextSound() { Audio->PlayOneShot(ButtonPress); }
  void ButtonBackSound() { Audio->PlayOneShot(BackPress); }
  void SlideButtonSound() { Audio->PlayOneShot(SlideSound); }

  // The store pages open only while the network is reachable.
  void MoreGames();
  void CrossGames();
  void rateus();

  void GetTime();
  // Hooks for scenes to bind; they have no effect.
  void halvixhayzapadmob() {}
  void addmob() {}
  void heyzaphalvixappadd() {}
  void SetUnlockLevelsText() {}

  void OnCreate() override { instance = this; }
  void OnFrame() override;

 private:
  void ShowOnly(std::initializer_list<Ref<Object>> shown);
  void CountModeSelection();
};

void OpenWhileOnline(const std::string& url);

}  // namespace fern
