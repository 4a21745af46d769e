/*
 * Takes a level from setup to its end panel. Dying walkers call checkEnemies, which starts endGame
 * once the spawner's whole list is dead; a defeat goes through the same routine, but breaks the
 * tower and waits first. BeginFade hands the panel to OnFrame through fade, and FadeIn then stops
 * the clock and pays the coins. The kill camera, the pause button and the end panels all work on
 * the one time scale, so each checks it or gameEnded before changing course.
 */
#include "game/archery/legacy/Manager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/archery/MainGameData.h"
#include "game/archery/legacy/FollowArrow.h"
#include "game/archery/legacy/NewEnemyPopup.h"
#include "game/archery/legacy/Spawner.h"
#include "game/shared/Keys.h"

namespace fern {

void Manager::OnStart() {
  if (!tutorial) InitializeDisplay();
  characterPosition = Find("Character position");
  sceneChange.FindObjects();
  InitializePlayerCharacter();
  // Comes after the archer is spawned, because it hooks into his afterShot.
  InitializeSpecialArrows();
}

void Manager::InitializeDisplay() {
  enemyCount = static_cast<int>(object.Get<Spawner>()->enemies.size());
  spawnedLabel = Find("spawned enemies label")->Get<Text>();
  gameInterface = Find("Game interface");
  pausePanel = Find("Pause screen");
  pauseButton = Find("Pause button")->GetAllInChildren<Image>().back();
  skipText = Find("Skip text");
  coinsText = Find("Coins text")->Get<Text>();
  for (const Ref<Object> part :
       {pausePanel, defeatPanel, victoryPanel, skipText, Ref(coinsText->object)}) {
    part->SetActive(false);
  }
  Object& camera = Camera::Main()->object;
  // The kill camera returns to this pose.
  camStartPos = camera.LocalPosition();
  camStartRot = camera.LocalRotation();
  camera.Get<FollowArrow>()->SetEnabled(false);
}

void Manager::InitializePlayerCharacter() {
  const Character* chosen = data->SelectedCharacter();
  if (!chosen) {
    return log::Warning("Character {} doesn't exist!", store::GetInt(keys::selectedCharacter));
  }
  playerArcher = Spawn(chosen->character, characterPosition->Position(),
                       characterPosition->Rotation(), characterPosition);
}

void Manager::OnFrame() {
  if (!tutorial) {
    // Counts down the walkers still to come: 3 spawned of 10 shows "7 / 10".
    spawnedLabel->text = fmt::format("{} / {}", enemyCount - spawnedEnemies, enemyCount);
    if (fade) FadeIn();
  }
  if (input::PointerPressed()) skipKillCam = true;
  updateSpecialArrows();
}

bool Manager::allEnemiesKilled() const {
  // Goes through the spawner's list, not the walkers in the scene, so entries still waiting to
  // spawn keep the level open.
  return std::ranges::all_of(object.Get<Spawner>()->enemies, &enemy::dead);
}

void Manager::checkEnemies() {
  if (allEnemiesKilled()) Start(endGame(true));
}

Routine Manager::endGame(bool victory) {
  if (std::exchange(gameEnded, true)) co_return;
  if (victory) {
    store::SetInt(keys::Level(nextLevelButtonIndex), 1);
  } else {
    Collapse();
    // Gives the collapse time to be seen before the panel covers it.
    co_await Seconds(data->fadeDelay);
  }
  BeginFade(victory ? *victoryPanel : *defeatPanel);
}

void Manager::Collapse() {
  Spawn(towerFractured, tower->Position());
  Destroy(tower);
  for (const Ref<NewEnemyPopup> popup : FindAll<NewEnemyPopup>(Hidden::Include)) {
    Destroy(popup->object);
  }
  // There is no archer if the selected character didn't exist, and then SelectedCharacter has
  // nothing to offer below either.
  if (!playerArcher) return;
  Spawn(data->SelectedCharacter()->characterRagdoll, playerArcher->Position(),
        playerArcher->Rotation());
  Destroy(playerArcher);
}

// Its buttons wait for the coins, which are paid when the fade is over.
void Manager::BeginFade(Object& panel) {
  fade = panel.Get<FadingGroup>();
  fade->alpha = 0;
  fade->interactable = false;
  panel.SetActive(true);
}

void Manager::FadeIn() {
  fade->alpha = Clamp01(fade->alpha + data->fadeSpeed * time::Delta());
  if (fade->alpha < 1) return;
  // Clearing fade keeps OnFrame from coming back here, so the coins are paid once.
  std::exchange(fade, nullptr)->interactable = true;
  time::SetScale(0);
  coinsText->text = std::to_string(coins);
  coinsText->object.SetActive(true);
  store::AddInt(keys::Coins, coins);
}

Routine Manager::zoomCameraKill(Ref<Object> arrow) {
  // Any other scale means that a kill camera is already running or the game is paused.
  if (time::Scale() != 1) co_return;
  SetKillCamView(true, arrow->Parent());
  time::SetScale(data->killCamTimescale);
  // Measured in real time, as the slowed clock would stretch the duration: 2 seconds at a scale of
  // 0.5 would last 4.
  const double end = time::RealNow() + data->killCamDuration;
  while (time::RealNow() < end && !skipKillCam) co_await NextFrame();
  // A panel may have stopped the clock meanwhile.
  if (time::Scale() > 0) time::SetScale(1);
  SetKillCamView(false);
}

void Manager::SetKillCamView(bool on, Ref<Object> target) {
  Object& camera = Camera::Main()->object;
  camera.SetLocalPosition(on ? camStartPos - axis::Up : camStartPos);
  camera.SetLocalRotation(camStartRot);
  camera.Get<FollowArrow>()->camTarget = target;
  camera.Get<FollowArrow>()->SetEnabled(on);
  gameInterface->SetActive(!on);
  skipText->SetActive(on);
  // OnFrame sets this on every press, so an earlier one must be forgotten or it would end the view
  // at once.
  skipKillCam = false;
}

void Manager::pauseGame() {
  if (gameEnded) return;
  // Slow motion counts as running, so a pause during the kill camera stops the clock, and resuming
  // sets it to full speed.
  const bool pauses = time::Scale() > 0;
  time::SetScale(pauses ? 0 : 1);
  pausePanel->SetActive(pauses);
  pauseButton->sprite = pauses ? resumeImage : pauseImage;
}

void Manager::retry() { Start(loadScene(scene::ActiveIndex())); }

void Manager::next() { Start(loadScene(scene::ActiveIndex() + 1)); }

}  // namespace fern
