#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/archery/legacy/SceneChange.h"

namespace fern {

class Button;
class FadingGroup;
class Text;
struct Character;
struct MainGameData;

// The older loop's menu: its levels, and the archers to choose from and buy.
class MainMenuTD : public Component {
 public:
  // The values of the canvas animator's integer "Main menu".
  enum Page { TitlePage, LevelsPage, InfoPage };

  MainGameData* data = nullptr;
  Ref<Object> characterPosition;
  // Degrees for a pixel of drag.
  float rotateSensitivity = 0;
  float characterWarningDuration = 0;
  Color nonExistingSceneButtonColor{1};
  // Each has a child "Lock", and is bound to `openSceneIndex`.
  std::vector<Ref<Button>> levelButtons;
  Ref<Image> musicButtonImage;
  Sprite musicEnabledSprite;
  Sprite musicDisabledSprite;

  Ref<Object> currentCharacter;

  void start();
  void tutorial() { Start(openTutorial()); }
  void openSceneIndex(int sceneIndex);
  void characterLeft() { Browse(-1); }
  void characterRight() { Browse(1); }
  void buyCharacter();
  void startRotating() { canRotate = true; }
  void archerInfo();
  void changeMusicVolume();

 private:
  void OnStart() override;
  void OnFrame() override;

  void FindObjects();
  void SetVolume(int volume);
  void initializeLevelButtons();
  void initializeCharacter();
  void changeCharacter();
  void Browse(int step);
  const Character& Shown() const;
  bool IsOwned() const;
  void ShowOwnership();
  Routine openTutorial() { return sceneChange.To("tutorial"); }
  void loadScene(int sceneIndex);
  Routine characterSelectionWarning();
  void FloatWarning();
  void checkRotation();

  SceneChange sceneChange;
  Ref<Animator> mainMenuController;
  Ref<Object> characterSelection, leftButton, rightButton, characterLock, buyCharacterButton;
  Ref<Text> characterNameLabel, characterInfoNameLabel, characterInfo, infoButtonText;
  Ref<Text> priceLabel, coinLabel;
  Ref<FadingGroup> characterWarning;
  Vec3 characterWarningStartPos;
  bool characterWarningFade = false;
  Task warning;
  int currentCharacterIndex = 0;
  bool canRotate = false;
  Vec2 mouseReference;
  // Only a button's binding knows its scene, so it is checked by clicking it with this set.
  Ref<Button> sceneToCheck;
};

}  // namespace fern
