/*
 * Drives the menu from two stores of state: the saved keys for volume, coins, opened levels and
 * owned archers, and currentCharacterIndex for the archer on show. OnStart looks up the scene's
 * objects first, since the later steps write to them. Browsing saves the new index and runs
 * initializeCharacter again, which rebuilds the figure, the labels and the lock from it. A level
 * button ends in loadScene, which leaves the menu if the archer shown is owned and otherwise
 * floats a warning that OnFrame moves and fades.
 */
#include "game/archery/legacy/MainMenuTD.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/archery/MainGameData.h"
#include "game/archery/PlayerArcher.h"
#include "game/shared/Keys.h"

namespace fern {

void MainMenuTD::OnStart() {
  SetVolume(store::GetInt(keys::audio));
  FindObjects();
  // Saved before the first warning, because FloatWarning moves the note and each new warning has
  // to begin here.
  characterWarningStartPos = characterWarning->object.LocalPosition();
  characterWarning->object.SetActive(false);
  characterSelection->SetActive(false);
  initializeLevelButtons();
  initializeCharacter();
}

void MainMenuTD::FindObjects() {
  sceneChange.FindObjects();
  mainMenuController = Find("Canvas")->Get<Animator>();
  characterSelection = Find("Character selection");
  leftButton = Find("left");
  rightButton = Find("right");
  characterLock = Find("Character lock");
  buyCharacterButton = Find("Buy button");
  characterNameLabel = Find("Character name")->Get<Text>();
  characterInfoNameLabel = Find("Name text")->Get<Text>();
  characterInfo = Find("Info")->Get<Text>();
  infoButtonText = Find("Info button text")->Get<Text>();
  priceLabel = Find("Price label")->Get<Text>();
  coinLabel = Find("Coins label")->Get<Text>();
  characterWarning = Find("Character warning")->Get<FadingGroup>();
}

void MainMenuTD::SetVolume(int volume) {
  audio::SetMasterVolume(volume != 0 ? 1 : 0);
  musicButtonImage->sprite = volume != 0 ? musicEnabledSprite : musicDisabledSprite;
}

void MainMenuTD::changeMusicVolume() {
  const int volume = audio::MasterVolume() == 0 ? 1 : 0;
  SetVolume(volume);
  store::SetInt(keys::audio, volume);
}

void MainMenuTD::initializeLevelButtons() {
  for (int i = 0; i < std::ssize(levelButtons); ++i) {
    sceneToCheck = levelButtons[i];
    sceneToCheck->Click();
    // The first level needs no saved key. The others open when Manager::endGame stores theirs on a
    // victory.
    const bool open = i == 0 || store::GetInt(keys::Level(i)) != 0;
    sceneToCheck->interactable = open;
    sceneToCheck->object.FindChild("Lock")->SetActive(!open);
  }
  // While this is set, openSceneIndex won't load anything, so it must be cleared before the player
  // can click.
  sceneToCheck = nullptr;
}

void MainMenuTD::openSceneIndex(int sceneIndex) {
  const bool exists = sceneIndex < std::ssize(SceneLoader::Get().buildList);
  // An existing scene loads on a real click and does nothing during the check. A missing one tints
  // its button during the check and ignores real clicks.
  if (exists && !sceneToCheck) loadScene(sceneIndex);
  if (!exists && sceneToCheck) {
    sceneToCheck->object.Get<Image>()->color = nonExistingSceneButtonColor;
  }
}

void MainMenuTD::loadScene(int sceneIndex) {
  if (IsOwned()) {
    Start(sceneChange.To(sceneIndex));
  } else {
    // A warning still waiting would otherwise set characterWarningFade in the middle of the new
    // one and fade it too early.
    warning.Stop();
    warning = Start(characterSelectionWarning());
  }
}

const Character& MainMenuTD::Shown() const { return data->characters.at(currentCharacterIndex); }

bool MainMenuTD::IsOwned() const {
  // The first archer is free and has no saved key.
  return currentCharacterIndex == 0 || store::GetInt(keys::Character(currentCharacterIndex)) != 0;
}

void MainMenuTD::initializeCharacter() {
  const int last = static_cast<int>(data->characters.size()) - 1;
  const int stored = store::GetInt(keys::selectedCharacter);
  // A saved index can be out of range: with 5 archers, 7 becomes 4. The corrected value is saved
  // too, since Manager picks the archer through the saved selection.
  currentCharacterIndex = std::clamp(stored, 0, last);
  if (currentCharacterIndex != stored)
    store::SetInt(keys::selectedCharacter, currentCharacterIndex);
  leftButton->SetActive(currentCharacterIndex != 0);
  rightButton->SetActive(currentCharacterIndex != last);
  changeCharacter();
  ShowOwnership();
  characterNameLabel->text = characterInfoNameLabel->text = Shown().characterName;
  characterInfo->text = Shown().description;
}

void MainMenuTD::Browse(int step) {
  store::SetInt(keys::selectedCharacter, currentCharacterIndex + step);
  initializeCharacter();
}

void MainMenuTD::changeCharacter() {
  Destroy(currentCharacter);
  if (!Shown().character) {
    return log::Warning("Character {} doesn't have a prefab!", currentCharacterIndex);
  }
  currentCharacter =
      Spawn(Shown().character, characterPosition->Position(), characterPosition->Rotation());
  // The figure is for show, so its archer component is turned off.
  currentCharacter->Get<PlayerArcher>()->SetEnabled(false);
}

void MainMenuTD::ShowOwnership() {
  for (const Ref<Object> part : {characterLock, buyCharacterButton, Ref(priceLabel->object)}) {
    part->SetActive(!IsOwned());
  }
  priceLabel->text = std::to_string(Shown().price);
  coinLabel->text = std::to_string(store::GetInt(keys::Coins));
}

void MainMenuTD::buyCharacter() {
  // Having exactly the price is enough: 100 coins buy an archer for 100 and leave 0.
  if (store::GetInt(keys::Coins) < Shown().price) return;
  store::AddInt(keys::Coins, -Shown().price);
  store::SetInt(keys::Character(currentCharacterIndex), 1);
  ShowOwnership();
}

void MainMenuTD::start() {
  mainMenuController->SetInteger("Main menu", LevelsPage);
  characterSelection->SetActive(true);
}

void MainMenuTD::archerInfo() {
  const bool opens = mainMenuController->GetInteger("Main menu") != InfoPage;
  mainMenuController->SetInteger("Main menu", opens ? InfoPage : LevelsPage);
  // The label names the page that the next press leads to.
  infoButtonText->text = opens ? "Levels" : "Info";
}

Routine MainMenuTD::characterSelectionWarning() {
  // An earlier warning may have been stopped halfway, so alpha, position and flag are all reset
  // before the note is shown.
  characterWarning->alpha = 1;
  characterWarning->object.SetLocalPosition(characterWarningStartPos);
  characterWarningFade = false;
  characterWarning->object.SetActive(true);
  co_await Seconds(characterWarningDuration);
  characterWarningFade = true;
}

void MainMenuTD::OnFrame() {
  if (characterWarning->object.ActiveSelf()) FloatWarning();
  checkRotation();
}

void MainMenuTD::FloatWarning() {
  Object& note = characterWarning->object;
  note.SetLocalPosition(note.LocalPosition() + axis::Up * 20.0F * time::Delta());
  // Alpha falls by 1 a second, so the note is hidden about a second after the flag is set.
  if (characterWarningFade) characterWarning->alpha -= time::Delta();
  if (characterWarning->alpha <= 0) note.SetActive(false);
}

void MainMenuTD::checkRotation() {
  const Vec2 pointer = ui::Flipped(input::PointerPosition());
  // Taking the reference at the press makes the first offset zero, so the figure doesn't jump.
  if (input::PointerPressed()) mouseReference = pointer;
  if (input::PointerHeld() && canRotate && currentCharacter) {
    const Vec2 mouseOffset = pointer - std::exchange(mouseReference, pointer);
    // Both axes turn the figure: an offset of 10 and 5 at a sensitivity of 0.5 gives -7.5 degrees.
    const Vec3 rotation{0, -(mouseOffset.x + mouseOffset.y) * rotateSensitivity, 0};
    currentCharacter->Rotate(rotation);
  }
  // Cleared on release, so the next drag turns the figure only after startRotating has been called
  // again.
  if (input::PointerReleased()) canRotate = false;
}

}  // namespace fern
