#pragma once

#include <string>
#include <vector>

#include "game/levelflow/HuntingGround.h"
#include "game/levelflow/LevelOffers.h"

namespace fern {

class Button;
class FPSPlayer;

// Runs one hunting level, from the mission line to the way out. Its object is named "GameManager".
class GameManager : public Component {
 public:
  static inline Ref<GameManager> instant;
  // Seconds left.
  static inline float Timer = 0;
  // Kills of the target kind and of the other species; and of any kind by head and by body.
  static inline int AnimalKilled = 0;
  static inline int ExtraAnimalKilled = 0;
  static inline int HeadShots = 0;
  static inline int BodyShots = 0;
  // A creature of that sort has died since its last wave.
  static inline bool Nextwave = false;
  static inline bool ExtraNextwave = false;
  // The alarm: any hit raises it, and any new creature calls it off.
  static inline bool OneDeath = false;
  // The level is lost, and the creatures stand down.
  static inline bool PlayerDeath = false;

  HuntingGround ground;
  LevelDisplay display;
  LevelPanels panels;
  LevelOffers offers;
  Ref<FPSPlayer> _FPSPlayer;
  // The holder of the guns, and the guns.
  Ref<Object> PlayerWeapons;
  std::vector<Ref<Object>> Weapons;
  Ref<Text> BulletLeftText;
  Ref<Object> objectivePanel;
  // Hidden at a loss, if the scene has one.
  Ref<Object> Revivepanel;
  Ref<Button> startGame;
  Ref<Object> Crow;
  std::vector<AudioClip> RoaringSounds;
  Ref<AudioSource> Roar1;
  Ref<AudioSource> audioSource;
  AudioClip impactClip;

  // From the level's row of the table.
  int TotalAnimal = 0;
  int TotalExtraAnimal = 0;
  float hitDamageHeadSet = 0;
  float hitDamageBodySet = 0;
  // The sizes of the last waves.
  int total_next_wave_dino = 0;
  int total_extra_wave_dino = 0;
  LevelPurse purse;

  // The creature's name in analytics events; empty for a key outside the roster.
  static std::string_view DinoName(std::string_view animalName);

  void AssignPlayerPoint() { ground.AssignPlayerPoint(); }
  void AddSccore(int newValue) { purse.Score += newValue; }
  Routine GameOver();
  Routine Complete();
  // Opens the level after this one.
  void OnLevelComplete(std::string_view AnimalSelected);

  // Buttons.
  void GameStartFunc();
  void GamePanelSelect(std::string_view Panel);
  void Resume();
  void Next();
  void Restart();
  void Menu();
  void Rate() { panels.Rate(); }
  // Here the button opens the ad-free offer by itself, and no event is logged.
  void ShowRemoveAdsPanel() {}
  void ShowMediumRectOnClose() { panels.ShowMediumRectOnClose(); }
  void CloseButton();

  // For the kill camera: hides the controls and the display and pauses the music; and brings them
  // back 2 s later.
  void HideGameUI();
  Routine ShowGameUI();
  void PlayBulletImpactSound();

  // Rewards for watched videos.
  void SkippedLevel();
  void GiveDoubleCoins();
  void GiveGunSkin(bool isShotGun);
  void RemoveAdsOnWatchAds();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static Kills KillsSoFar() { return {HeadShots, BodyShots}; }
  static void ResetCounters();
  static void LogLevelEvent(std::string_view status);
  void SetUpLevel(int level);
  Routine LevelDinoSpawn();
  Routine ExtraDinoSpawn();
  Routine SendWaves(const int* killed, int total, bool* due, int* size,
                    void (HuntingGround::*spawn)());
  Routine PlayAudios(Ref<AudioSource> AudioSrc);

  void ShowRounds();
  void RunLevel();
  void TestForEnd();
  void Lose(bool& guard);
  void cancelReward();
  void Gamefailed();
  void ShowComplete();
  void ShowGameOver();
  void StopTime() { time::SetScale(0); }
  void FadePlayInterface(bool shown);
  void LoadLevel(std::string_view Scene);

  bool timerStartBool = false;
  // No end panel has shown yet.
  bool togel = true;
  // Each end of the level happens once: time up, won, health gone, the game-over routine.
  bool togelNew = false;
  bool togelLevelComplete = false;
  bool isReviveShown = false;
  bool isGameCompleted = false;
};

}  // namespace fern
