#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

namespace fern {

class AudioSource;
class Camera;
class Canvas;
class Image;
class LevelUpAudioHandler;
class Slider;
class Text;

// What `GamePanelSelect` takes.
namespace panel {
inline constexpr std::string_view Game = "GamePanel";
inline constexpr std::string_view Pause = "PausePanel";
inline constexpr std::string_view Complete = "CompletePanel";
inline constexpr std::string_view GameOver = "GameOverPanel";
inline constexpr std::string_view Loading = "LoadingPanel";
}  // namespace panel

struct Kills {
  int byHead = 0;
  int byBody = 0;

  int Coins() const;
};

// The heads-up display of a shooting level.
struct LevelDisplay {
  Ref<Text> Scoretext;
  Ref<Text> AnimalRemanText;
  Ref<Text> Timertext;
  // The player's hit points. The creatures bite only while it is above 0.
  Ref<Slider> HealthSlider;

  void ShowScore(Kills kills, int killed, int target) const;
  // Takes this frame off the clock and shows what is left.
  void RunClock(float& seconds) const;
};

// The five panels of a shooting level, and their sounds.
struct LevelPanels {
  Ref<Canvas> canvas;
  Ref<Camera> uiCamera;
  // The touch controls.
  Ref<Object> CF2Panel;
  Ref<Object> Lookpad;
  Ref<Object> GamePanel;
  Ref<Object> PausePanel;
  Ref<Object> CompletePanel;
  Ref<Object> GameOverPanel;
  Ref<Object> LoadingPanel;
  Ref<Image> loadingBar;
  // The complete panel's.
  Ref<Object> menuBtn;
  Ref<Text> HeadShotTextLComplte;
  Ref<Text> BodyShottextLComplete;
  Ref<Text> ScoreTextLComlete;
  Ref<Text> HeadShotTextGOver;
  Ref<Text> BodyShotTextGOver;
  Ref<Text> ScoretextGOver;

  Ref<AudioSource> Audio;
  AudioClip ButtonPress;
  AudioClip LevelCompleteSound;
  AudioClip GameOverSound;

  // Each hides the other four. All but the complete panel also start or stop time.
  void ShowGame() const;
  void ShowPause() const;
  void ShowComplete(Kills kills) const;
  void ShowGameOver(Kills kills) const;
  // Empties the bar and mutes the sound.
  void ShowLoading() const;

  void Click() const;
  void Rate() const;
  // For the close buttons of the ad panels, which may lie over an end panel.
  void ShowMediumRectOnClose() const;
  // Every frame: fills the loading bar, and silences all but the jingles behind a panel.
  void Update() const;

 private:
  bool IsEndShown() const;
  void ShowOnly(Ref<Object> shown) const;
  void StepOutOfPlay() const;
  void ShowEnd(Ref<Object> shown) const;
  void GateAudio() const;
};

// A level pays its kills once, whether it is won or lost.
struct LevelPurse {
  // While the level runs, the sum of all hits; on an end panel, the coins it pays.
  int Score = 0;
  bool togle1 = false;

  void Pay(Kills kills);
};

// Plays one of the level-end jingles, if the scene has them.
void PlayAudio(AudioClip LevelUpAudioHandler::*clip);

// Leaves the flags by which the menu learns that Next brought the player back from a mode.
void MarkNextFrom(bool hunting, bool survival);

}  // namespace fern
