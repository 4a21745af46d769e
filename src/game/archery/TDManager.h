#pragma once

#include "game/archery/ArcheryWiring.h"

namespace fern {

class PlayerArcher;
class TDDinoSpawner;

// Runs one archery level, or the tutorial. It shares the level's root with the TDDinoSpawner.
class TDManager : public Component, public ArcheryWiring {
 public:
  static inline Ref<TDManager> instance;

  // The level being played; 0 in the tutorial.
  int PlayerXPLevel = 0;
  float TotalTime = 0;
  // Creatures still to kill, and at the start.
  int NumberOfEnemies = 0;
  int TotalNumberOfEnemies = 0;
  int Score = 0;
  int StartPath = 0;
  int FireArrowsLeft = 0;
  int FreezArrowsLeft = 0;
  float DamageToPlayer = 20;
  // The level has been won and paid for.
  bool completecheck = false;
  // The level's end has been logged, and its jingle played.
  bool isFirebase = false;
  // The tower has fallen.
  bool Dead = false;
  int SpawnDinoInTutorial = 0;
  int currentPoint = 0;
  Ref<TDDinoSpawner> dinoSpawner;
  Ref<fern::PlayerArcher> playerArcher;
  Ref<Object> PlayerArcher;

  // For the creatures and their spawner.
  void HealthBarController();
  Routine BloodEffectController();
  void CurrentSpawnPoint(int path) { currentPoint = path; }
  // Counts a kill, and brings the next creature three seconds later.
  Routine RecieveMessageFromDinoAi();
  void DinoSpawnNo();
  // Draws the kind of the next creature, and shows its portrait with a full bar.
  void DrawNextDino();
  void ScoreTextController();
  void DinoKilledTextController();

  // The arrow buttons (TDManagerArrows.cpp).
  void NormalArrowButtonFn();
  void FireArrowButtonFn();
  void IceArrowButtonFn();

  // The other buttons, and the rewards for watched videos (TDManagerButtons.cpp).
  void PauseButtonfn();
  void ResumeButtonfn();
  void Restartfn();
  void MenuButton();
  void NextButtonfn();
  void ContinueOnTutorial();
  void PlayAudio(const AudioClip& clip);
  void ShowMediumRectOnClose();
  void CloseButton();
  void ShowRemoveAdsPanel();
  void GiveDoubleCoins();
  void GiveSkipLevel();
  void RemoveAdsOnWatchAds();

 private:
  struct Quiver;
  // A level ends one way only.
  enum class Outcome { Open, Won, Lost };

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnQuit() override;

  void CreateArcher();
  void SetUpLevel();
  Routine StartTutorial();
  void HideLevelDisplay();
  void EnablePauseButton() { PauseButton->SetActive(outcome == Outcome::Open); }
  void RunClock();
  void ToppleTower();
  void End(Outcome how);
  Routine LevelComplete();
  Routine LevelFailed();
  void ShowEndPanel(Object& panel);
  void PayForWonLevel();
  void PayForLostLevel();
  void AnnounceEnd(std::string_view status, const AudioClip& jingle);
  void LogLevelEvent(std::string_view status) const;

  void OpenSpecialArrows() const;
  void ClearArrowButtons();
  void UpdateQuivers();
  void Update(const Quiver& quiver);
  void Choose(const Quiver& quiver);
  void Nock(ArrowIndex index);
  void NotEnoughArrowDisable() { NotEnoughArrow->SetActive(false); }

  void Click() { source->PlayOneShot(ButtonClick); }
  // Then a second finger that lifts off a button must not count.
  bool IsLeaving() const { return LoadingPanel->ActiveSelf(); }
  void LoadingScene(std::string_view sceneName);

  static const Quiver FireQuiver, IceQuiver;
  Outcome outcome = Outcome::Open;
  bool lossPaid = false;
  // The empty quiver has given way to the normal arrow.
  bool FireOnce = false;
  bool FreezOnce = false;
};

}  // namespace fern
