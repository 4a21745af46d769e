/*
 * Runs a survival level frame by frame and ends it in a win or a loss. The frame step updates
 * clock and health first and then tests for the end, so the test sees that frame's values. Win and
 * Lose reach their panels through GamePanelSelect, Win after a one-second routine and Lose at
 * once. One-shot flags let just the first end panel show and the first end event be logged.
 * Leaving goes through LoadLevel, whose loading panel then blocks later panel changes.
 */
#include "engine/os/Os.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/levelflow/LevelTables.h"
#include "game/levelflow/LoadingRoutine.h"
#include "game/menu/MenuManager.h"
#include "game/menu/UIManager.h"
#include "game/services/LevelUpAudioHandler.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/online/FirebaseHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/Keys.h"
#include "game/shared/Tags.h"
#include "kit/FPSPlayer.h"

namespace fern {
namespace {

void SwitchLook(bool on) {
  FindWithTag(tags::MainCamera)->Parent()->Get<SmoothMouseLook>()->SetEnabled(on);
}

}  // namespace

void GameManagerForArcadeMode::OnFrame() {
  display.ShowScore(KillsSoFar(), AnimalKilled, TotalAnimal);
  if (panels.GamePanel->ActiveInHierarchy()) {
    if (!completed) display.RunClock(TimeToSurvive);
    MirrorHealth();
  }
  panels.Update();
  // Restart lets time run behind the loading panel, where a bite must not lose the level.
  if (IsLevelNumber(PlayerLevel) && !panels.LoadingPanel->ActiveSelf()) CheckLevel();
}

void GameManagerForArcadeMode::MirrorHealth() {
  Slider& bar = *display.HealthSlider;
  // An empty bar is left alone: it neither refills nor starts GameOver again on later frames.
  if (bar.Value() <= 0) return;
  bar.SetValue(FpsPlayer->hitPoints);
  if (bar.Value() >= 0.1F || isoneTime) return;
  log::Debug("HealthSlider.value = {}", bar.Value());
  Start(GameOver());
}

void GameManagerForArcadeMode::CheckLevel() {
  // A flame or a bite that lands after the last kill comes too late.
  if (won) return;
  // The loss is tested before the kills, so 9 hit points lose even when the last kill falls in the
  // same frame.
  if (isoneTime && (FpsPlayer->hitPoints < 10 || TimeToSurvive <= 0.1F)) return Lose();
  if (AnimalKilled < TotalAnimal) return;
  if (TimeToSurvive > 0) return Win(/*badgeAgain=*/PlayerLevel == scenes::LevelCount);
  // The last kill came with the last moment: the level is lost, but the next one opens.
  if (PlayerLevel < 3) return;
  display.Timertext->text = "00  :  00";
  Win(/*badgeAgain=*/false);
}

void GameManagerForArcadeMode::Lose() {
  isoneTime = false;
  if (PlayerLevel == 1 && os::IsReachable()) log::Debug("---------------- in cancel reward");
  cancelReward();
  if (os::IsReachable()) audio::SetMasterVolume(0);
}

void GameManagerForArcadeMode::Win(bool badgeAgain) {
  won = true;
  // Replaying an earlier level changes nothing here: level 3 with 7 stored skips the block.
  if (badgeAgain || PlayerLevel >= store::GetInt(keys::PlayerLevel)) {
    if (const int step = SurvivalLevels.at(PlayerLevel - 1).badge) ShowBadge(step);
    if (PlayerLevel == 1 && store::GetInt(keys::Xpimage) <= 0) store::SetInt(keys::Xpimage, 0);
    // The cap keeps a win on the last level from storing one past the table.
    store::SetInt(keys::PlayerLevel, std::min(PlayerLevel + 1, scenes::LevelCount));
  }
  Start(Complete());
}

void GameManagerForArcadeMode::ShowBadge(int step) {
  LevelUpXpAnim->Get<Image>()->sprite = XpImages.at(step);
  LevelUpXpAnim->SetActive(true);
  // The stored step moves by one at a time: badge 4 turns a stored 3 into 4 and leaves a stored 2
  // or 6 alone.
  if (store::GetInt(keys::Xpimage) == step - 1) store::SetInt(keys::Xpimage, step);
}

Routine GameManagerForArcadeMode::GameOver() {
  panels.Audio->PlayOneShot(panels.GameOverSound, 0.7F);
  playerdeath = true;
  panels.GamePanel->SetActive(false);
  co_await Seconds(0.5F);
  GamePanelSelect(panel::GameOver);
}

Routine GameManagerForArcadeMode::Complete() {
  // ShowGameOver raises this flag too, so a win that follows the lost panel is not announced.
  if (!std::exchange(isHalvixAnalytics, true)) Start(AnnounceWin());
  // With the game panel off, OnFrame stops both the clock and the health bar during the wait.
  panels.GamePanel->SetActive(false);
  co_await Seconds(1);
  GamePanelSelect(panel::Complete);
}

// In real time, since the complete panel stops the game's clock before the wait is over.
Routine GameManagerForArcadeMode::AnnounceWin() {
  co_await RealSeconds(1.2F);
  if (isoneTime) PlayAudio(&LevelUpAudioHandler::levelComplete);
  LogCompletion();
}

void GameManagerForArcadeMode::LogCompletion() {
  // The won flag is tested first, so leaving an unfinished level does not use up isFirebase.
  // FirebaseFailEvent shares that flag: one run logs either a completion or a failure, not both.
  if (won && !std::exchange(isFirebase, true)) LogLevelEvent(levelStatus::Completed);
}

// A level that is won counts even if its panel has not come yet.
void GameManagerForArcadeMode::OnQuit() {
  LogCompletion();
  if (won) purse.Pay(KillsSoFar());
}

void GameManagerForArcadeMode::FirebaseFailEvent() {
  if (std::exchange(isFirebase, true)) return;
  LogLevelEvent(levelStatus::Failed);
  PlayAudio(&LevelUpAudioHandler::levelFailed);
}

void GameManagerForArcadeMode::GamePanelSelect(std::string_view Panel) {
  // A death behind the loading panel must not replace it, and so call the load off.
  if (panels.LoadingPanel->ActiveSelf()) return;
  if (Panel == panel::Game) {
    panels.ShowGame();
    Start(SmoothCameraInvoke());
  } else if (Panel == panel::Pause) {
    panels.ShowPause();
    SwitchLook(false);
  }
  if (Panel == panel::Complete) ShowComplete();
  if (Panel == panel::GameOver) ShowGameOver();
  if (Panel == panel::Loading) panels.ShowLoading();
}

Routine GameManagerForArcadeMode::SmoothCameraInvoke() {
  co_await Seconds(0.3F);
  SwitchLook(true);
}

void GameManagerForArcadeMode::ShowComplete() {
  panels.Audio->Stop();
  // If the lost panel came first, a late win only stops the audio source and goes no further.
  if (!std::exchange(togel, false)) return;
  panels.Audio->PlayOneShot(panels.LevelCompleteSound);
  completed = true;
  panels.ShowComplete(KillsSoFar());
  time::SetScale(0);
  purse.Pay(KillsSoFar());
}

void GameManagerForArcadeMode::ShowGameOver() {
  panels.Audio->PlayOneShot(panels.GameOverSound);
  if (!std::exchange(togel, false)) return;
  isHalvixAnalytics = true;
  panels.ShowGameOver(KillsSoFar());
  FirebaseFailEvent();
  purse.Pay(KillsSoFar());
}

void GameManagerForArcadeMode::gameEnd() {
  PlayerWeapons->SetActive(false);
  GamePanelSelect(panel::GameOver);
}

void GameManagerForArcadeMode::Resume() {
  panels.Click();
  ads::ShowPlayBanner();
  GamePanelSelect(panel::Game);
}

void GameManagerForArcadeMode::Next() {
  store::AddInt(keys::LevelsPlayed, 1);
  store::SetInt(keys::SurMode, 1);
  if (FirebaseManager::Instance->NextToMenu || PlayerLevel == scenes::LevelCount) {
    MarkNextFrom(/*hunting=*/false, /*survival=*/true);
    MenuManager::OnSurvival = UIManager::survivalmode = true;
    LoadLevel(scenes::Menu);
  } else {
    // The same scene is loaded again, and its OnCreate reads this key to choose the level. The
    // field stays unchanged, as LoadLevel may still log the finished level under it.
    store::AddInt(keys::SurvivalSelectLevel, 1);
    LoadLevel(scene::ActiveName());
  }
}

void GameManagerForArcadeMode::Restart() {
  time::SetScale(1);
  LoadLevel(scene::ActiveName());
}

void GameManagerForArcadeMode::Menu() {
  store::SetInt(keys::SurMode, 0);
  MarkNextFrom(/*hunting=*/false, /*survival=*/false);
  LoadLevel(scenes::Menu);
}

void GameManagerForArcadeMode::LoadLevel(std::string_view Scene) {
  // Leaving may cut AnnounceWin short in its wait, so a win is logged before the load begins.
  LogCompletion();
  // A skin offer that is still to come.
  StopCalls();
  GamePanelSelect(panel::Loading);
  // The routine outlives this call, so it gets its own copy of the name and not a view that may
  // dangle.
  Start(LoadBehindBar(fillBar(), std::string(Scene)));
}

}  // namespace fern
