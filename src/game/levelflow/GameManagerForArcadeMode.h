#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/levelflow/LevelOffers.h"

namespace fern {

class FPSPlayer;

// Runs one survival level: a kill target against the clock, among the creatures of the level's
// scene group. Its object is named "GameManager".
class GameManagerForArcadeMode : public Component {
 public:
  static inline Ref<GameManagerForArcadeMode> instance;
  static inline int AnimalKilled = 0;
  static inline int HeadShots = 0;
  static inline int BodyShots = 0;
  // The creatures stand down.
  static inline bool playerdeath = false;

  // The twenty levels' groups, and the ten start points.
  std::vector<Ref<Object>> LevelServivalMode;
  std::vector<Ref<Object>> PlayerSpawnPosition;
  // What is placed at the start, and what the creatures face.
  Ref<Object> Player;
  Ref<Object> FPSPlayerObj;
  Ref<FPSPlayer> FpsPlayer;
  // The holder of the guns.
  Ref<Object> PlayerWeapons;
  Ref<Image> XplevelImage;
  // By experience level, and 1..10 by badge step.
  std::vector<Sprite> XpImages;
  // Carries an Image.
  Ref<Object> LevelUpXpAnim;
  // For WhirlPoolStart.
  std::vector<Ref<Object>> whirlPool;
  std::vector<Ref<Object>> Animals;
  Template whirlPoolCreature;
  LevelDisplay display;
  LevelPanels panels;
  LevelOffers offers;

  // The level being played, and its row of the table.
  int PlayerLevel = 0;
  float TimeToSurvive = 0;
  int TotalAnimal = 0;
  float hitDamageHeadSet = 0;
  float hitDamageBodySet = 0;
  LevelPurse purse;

  void AddSccore(int newValue) { purse.Score += newValue; }
  Routine GameOver();
  Routine Complete();
  void FirebaseFailEvent();

  // Buttons.
  void GamePanelSelect(std::string_view Panel);
  void Resume();
  void Next();
  void Restart();
  void Menu();
  void Rate() { panels.Rate(); }
  void TutorialOk() { time::SetScale(1); }
  void CloseSkinPopup() { time::SetScale(1); }
  void ShowRemoveAdsPanel();
  void ShowMediumRectOnClose() { panels.ShowMediumRectOnClose(); }
  void CloseButton();
  void gameEnd();
  void GiveShotGunSkin();
  void WhirlPoolStart();

  // Rewards for watched videos.
  void SkippedLevel();
  void GiveDoubleCoins();
  void GiveGunSkin(bool isShotGun);
  void RemoveAdsOnWatchAds();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnQuit() override;

 private:
  static Kills KillsSoFar() { return {HeadShots, BodyShots}; }
  void SetUpLevel();
  void Loadlavel();
  void ShowGunSkinPopup();

  void MirrorHealth();
  void CheckLevel();
  void Lose();
  void cancelReward() { GamePanelSelect(panel::GameOver); }
  void Win(bool badgeAgain);
  void ShowBadge(int step);
  void ShowComplete();
  void ShowGameOver();
  Routine AnnounceWin();
  void LogCompletion();
  void LogLevelEvent(std::string_view status) const;
  Routine SmoothCameraInvoke();
  void LoadLevel(std::string_view Scene);
  Ref<Image> fillBar() const { return panels.loadingBar; }

  // The level has not been lost yet.
  bool isoneTime = true;
  bool won = false;
  // Stops the clock.
  bool completed = false;
  // No end panel has shown yet.
  bool togel = true;
  // The level's end has been announced, and its event logged.
  bool isHalvixAnalytics = false;
  bool isFirebase = false;
};

}  // namespace fern
