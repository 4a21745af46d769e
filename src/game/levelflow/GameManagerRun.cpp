/*
 * Runs a hunting level frame by frame, from the clock and the health bar to its end panel. While
 * the game panel is active, each frame first updates the figures and then tests them for a win, a
 * time-out or too little health. Both ends finish in GamePanelSelect, which shows the panel, logs
 * the result once and pays the purse. Guard flags go with the tests, since a condition that still
 * holds on the next frame would start the same ending again.
 */
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/LoadingRoutine.h"
#include "game/menu/UIManager.h"
#include "game/menu/VolumeControl.h"
#include "game/selection/LevelSelection.h"
#include "game/services/LevelUpAudioHandler.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/online/FirebaseHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"
#include "kit/FPSPlayer.h"

namespace fern {

void GameManager::OnFrame() {
  ShowRounds();
  if (SmoothMouseLook::fpsCameraStart) objectivePanel->SetActive(false);
  if (panels.GamePanel->ActiveSelf()) {
    RunLevel();
    TestForEnd();
  }
  panels.Update();
}

void GameManager::ShowRounds() {
  for (const auto& gun : Weapons) {
    if (!gun->ActiveInHierarchy()) continue;
    BulletLeftText->text = std::to_string(gun->Get<WeaponBehavior>()->bulletsLeft);
  }
}

void GameManager::RunLevel() {
  display.ShowScore(KillsSoFar(), AnimalKilled, TotalAnimal);
  // The clock stops at the win, or a win in the last seconds would run out of time.
  if (timerStartBool && !togelLevelComplete) display.RunClock(Timer);
  if (display.HealthSlider->Value() > 0) {
    display.HealthSlider->SetValue(_FPSPlayer->hitPoints);
    if (_FPSPlayer->hitPoints < 1 && isReviveShown) Start(GameOver());
  }
  // This may hold for several frames, and the isGameCompleted check in GameOver lets just the
  // first call go on.
  if (Timer < 0) Start(GameOver());
}

void GameManager::TestForEnd() {
  // A win is tested before the time-out: a last kill with 0.05 s left raises togelNew, so the next
  // test cannot lose the level for time.
  if (AnimalKilled >= TotalAnimal && Timer > 0 && !togelLevelComplete) {
    togelNew = togelLevelComplete = true;
    Start(Complete());
  }
  if (Timer <= 0.1F && !togelNew) Lose(togelNew);
  // The threshold is 5, not 0: a bar at 5 loses and one at 6 plays on.
  if (display.HealthSlider->Value() <= 5 && !isReviveShown) Lose(isReviveShown);
}

void GameManager::Lose(bool& guard) {
  PlayerDeath = true;
  cancelReward();
  // Raised only after cancelReward, which reads isReviveShown. Were it raised earlier, a first
  // loss by health would take the GameOver path, whose one-second wait stands still once the scale
  // is 0.
  guard = true;
  time::SetScale(0);
}

void GameManager::cancelReward() {
  if (Revivepanel) Revivepanel->SetActive(false);
  audio::SetMasterVolume(1);
  if (isReviveShown) {
    Start(GameOver());
  } else {
    Gamefailed();
  }
}

void GameManager::Gamefailed() {
  PlayerWeapons->SetActive(false);
  GamePanelSelect(panel::GameOver);
}

Routine GameManager::GameOver() {
  if (std::exchange(isGameCompleted, true)) co_return;
  PlayerWeapons->SetActive(false);
  panels.GamePanel->SetActive(false);
  co_await Seconds(1);
  GamePanelSelect(panel::GameOver);
}

Routine GameManager::Complete() {
  // A game over already under way drops the win.
  if (isGameCompleted) co_return;
  co_await Seconds(3);
  GamePanelSelect(panel::Complete);
}

void GameManager::GamePanelSelect(std::string_view Panel) {
  if (Panel == panel::Game) {
    audio::SetMasterVolume(1);
    panels.ShowGame();
  }
  if (Panel == panel::Pause && !FireBullet::ActionBullet) panels.ShowPause();
  if (Panel == panel::Complete) ShowComplete();
  if (Panel == panel::GameOver) ShowGameOver();
  if (Panel == panel::Loading) panels.ShowLoading();
}

void GameManager::ShowComplete() {
  if (std::exchange(togel, false)) {
    panels.Audio->PlayOneShot(panels.LevelCompleteSound);
    LogLevelEvent(levelStatus::Completed);
  }
  // The panel comes up at once and the game stops half a second later.
  After(0.5F, &GameManager::StopTime);
  panels.ShowComplete(KillsSoFar());
  OnLevelComplete(store::GetString(keys::Animal));
  purse.Pay(KillsSoFar());
}

void GameManager::ShowGameOver() {
  if (std::exchange(togel, false)) {
    panels.Audio->PlayOneShot(panels.GameOverSound);
    LogLevelEvent(levelStatus::Failed);
    PlayAudio(&LevelUpAudioHandler::levelFailed);
  }
  OneDeath = false;
  PlayerDeath = true;
  panels.ShowGameOver(KillsSoFar());
  purse.Pay(KillsSoFar());
}

void GameManager::OnLevelComplete(std::string_view AnimalSelected) {
  const auto creature = CreatureIndex(AnimalSelected);
  const int level = LevelSelection::Levelno;
  // An unknown creature or the last level opens nothing. Otherwise the key one level up is set:
  // winning level 4 sets that of level 5 for the same creature.
  if (!creature || level < 1 || level >= scenes::LevelCount) return;
  store::SetInt(keys::LevelUnlock(CreatureRoster[*creature].levelKeyPrefix, level + 1), 1);
}

void GameManager::Resume() {
  panels.Click();
  ads::ShowPlayBanner();
  GamePanelSelect(panel::Game);
}

void GameManager::Next() {
  store::AddInt(keys::SurvivalUnlock, 1);
  store::AddInt(keys::LevelsPlayed, 1);
  store::SetInt(keys::SurMode, 0);
  if (FirebaseManager::Instance->NextToMenu || LevelSelection::Levelno == scenes::LevelCount) {
    MarkNextFrom(/*hunting=*/true, /*survival=*/false);
    UIManager::freemode = true;
    LoadLevel(scenes::Menu);
  } else {
    // The number is static and so survives the reload, after which OnStart sets up the raised
    // level.
    ++LevelSelection::Levelno;
    Restart();
  }
}

void GameManager::Restart() { LoadLevel(scene::ActiveName()); }

void GameManager::Menu() {
  MarkNextFrom(/*hunting=*/false, /*survival=*/false);
  store::SetInt(keys::SurMode, 0);
  LoadLevel(scenes::Menu);
}

void GameManager::LoadLevel(std::string_view Scene) {
  GamePanelSelect(panel::Loading);
  panels.Click();
  // The copy keeps the name alive for a routine that outlasts the caller's view.
  Start(LoadBehindBar(panels.loadingBar, std::string(Scene)));
}

void GameManager::HideGameUI() {
  FadePlayInterface(false);
  object.Get<VolumeControl>()->Source->Pause();
}

Routine GameManager::ShowGameUI() {
  co_await Seconds(2);
  FadePlayInterface(true);
  object.Get<VolumeControl>()->Source->Play();
}

void GameManager::FadePlayInterface(bool shown) {
  for (const auto& part : {panels.CF2Panel, panels.GamePanel}) {
    FadingGroup& group = *part->Get<FadingGroup>();
    // Hidden parts stay active, so OnFrame goes on running the clock and the end tests while the
    // display is faded out.
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksTouches = shown;
  }
}

void GameManager::PlayBulletImpactSound() { audioSource->PlayOneShot(impactClip); }

}  // namespace fern
