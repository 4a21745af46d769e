#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Image.h"
#include "game/archery/legacy/SceneChange.h"

namespace fern {

class FadingGroup;
class PlayerArcher;
class Text;
struct MainGameData;

// Runs a level of the older loop. The Spawner sits on the same object.
class Manager : public Component {
 public:
  static inline int enemyCount = 0;

  MainGameData* data = nullptr;
  Ref<Object> tower;
  Template towerFractured;
  Sprite pauseImage;
  Sprite resumeImage;
  // Each has a FadingGroup.
  Ref<Object> defeatPanel;
  Ref<Object> victoryPanel;
  // For a special arrow, with the children "button", "deselect icon" and "loading bar".
  Template button;
  // The tutorial has an archer and nothing else.
  bool tutorial = false;
  // The level that a victory opens.
  int nextLevelButtonIndex = 0;

  Ref<Object> playerArcher;
  // -1 for none.
  int selectedArrow = -1;
  int spawnedEnemies = 0;
  int coins = 0;
  bool gameEnded = false;

  // A level ends once: later calls do nothing.
  Routine endGame(bool victory);
  void checkEnemies();
  bool allEnemiesKilled() const;
  void zoomCamera(Ref<Object> arrow) { Start(zoomCameraKill(arrow)); }
  // Choosing the chosen one puts it away.
  void changeArrow(int arrowIndex);

  void pauseGame();
  void home() { Start(loadScene(0)); }
  void retry();
  void next();
  Routine loadScene(int sceneIndex) { return sceneChange.To(sceneIndex); }

 private:
  void OnStart() override;
  void OnFrame() override;

  void InitializeDisplay();
  void InitializePlayerCharacter();
  void Collapse();
  void BeginFade(Object& panel);
  void FadeIn();
  Routine zoomCameraKill(Ref<Object> arrow);
  void SetKillCamView(bool on, Ref<Object> target = {});

  void InitializeSpecialArrows();
  void updateSpecialArrows();
  void resetButtonOutline();
  Ref<PlayerArcher> Archer() const;

  SceneChange sceneChange;
  Ref<Object> characterPosition;
  Ref<Object> gameInterface;
  Ref<Object> pausePanel;
  Ref<Image> pauseButton;
  Ref<Object> skipText;
  Ref<Text> coinsText;
  Ref<Text> spawnedLabel;
  // The end panel, while it fades in.
  Ref<FadingGroup> fade;
  Vec3 camStartPos;
  Quat camStartRot;
  Vec3 scale{1};
  bool skipKillCam = false;
  std::vector<float> buttonsTime;
};

}  // namespace fern
