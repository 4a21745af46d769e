/*
 * Answers the level's buttons and hands out the rewards for watched videos. Restart, menu and next
 * all leave through LoadingScene(), which raises the loading panel; IsLeaving() reads that panel,
 * so the first way out taken shuts out the others. The tutorial leaves by its own path, with a
 * curtain and a plain reload.
 */
#include "engine/animation/Animator.h"
#include "engine/store/Store.h"
#include "game/archery/TDManager.h"
#include "game/levelflow/CoinCountUp.h"
#include "game/levelflow/LoadingRoutine.h"
#include "game/menu/MenuManager.h"
#include "game/menu/UIManager.h"
#include "game/services/LevelUpAudioHandler.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"

namespace fern {
namespace {

// Clears the other modes' flags as well, so at most one of the three is set afterwards.
void SetWayBack(bool fromNext) {
  MenuManager::NextFromLevelMode = MenuManager::NextFromSurvivalMode = false;
  MenuManager::NextFromArcherMode = fromNext;
}

}  // namespace

void TDManager::PauseButtonfn() {
  Click();
  PausePanel->SetActive(true);
  ads::ShowPanelRectangle();
  time::SetScale(0);
}

void TDManager::ResumeButtonfn() {
  Click();
  ads::ShowPlayBanner();
  PausePanel->SetActive(false);
  time::SetScale(1);
}

void TDManager::Restartfn() {
  if (IsLeaving()) return;
  Click();
  LoadingScene(scenes::Archery);
}

void TDManager::MenuButton() {
  if (IsLeaving()) return;
  SetWayBack(false);
  store::SetInt(keys::SurMode, 0);
  LoadingScene(scenes::Menu);
}

void TDManager::NextButtonfn() {
  // Without this a second press would count the level twice and move the selection on by two.
  if (IsLeaving()) return;
  Click();
  store::AddInt(keys::LevelsPlayed, 1);
  // The last level has no successor, so it leads to the menu too. Otherwise the stored selection
  // goes up by one and the same scene is loaded again.
  if (FirebaseManager::Instance->NextToMenu || PlayerXPLevel == scenes::LevelCount) {
    SetWayBack(true);
    UIManager::archerymode = true;
    LoadingScene(scenes::Menu);
  } else {
    store::AddInt(keys::ArcherSelectLevel, 1);
    LoadingScene(scene::ActiveName());
  }
}

void TDManager::LoadingScene(std::string_view sceneName) {
  PayForLostLevel();
  fillbar->SetFillAmount(0);
  LoadingPanel->SetActive(true);
  // The name is copied into a string because the routine can outlive the text behind the view.
  Start(LoadBehindBar(fillbar, std::string(sceneName)));
}

void TDManager::ContinueOnTutorial() {
  Source->PlayOneShot(ButtonClick);
  ClearArrowButtons();
  // A pause panel would lie unseen under the curtain.
  PauseButton->SetActive(false);
  ScreenAnimator->Play("Not Visible");
  // Ends InArcheryTutorial(), so the reload a second later brings up a real level instead of the
  // lesson.
  store::SetInt(keys::Tutorial, 1);
  After(1, [] { scene::Load(scene::ActiveIndex()); });
}

void TDManager::PlayAudio(const AudioClip& clip) {
  LevelUpAudioHandler::instance->PlayAudioClip(clip);
}

void TDManager::ShowMediumRectOnClose() {
  if (LevelCompletePanel->ActiveSelf() || LevelFailedPanel->ActiveSelf()) {
    AdsManager::Instance->ShowMediumRectBanner();
  }
}

void TDManager::CloseButton() {
  offers.removeAdsPanel->SetActive(false);
  ShowRemoveAdsPanel();
}

// The offer itself is a button on the complete panel.
void TDManager::ShowRemoveAdsPanel() { ShowEndPanel(*LevelCompletePanel); }

void TDManager::GiveDoubleCoins() {
  PayScoreAgain(*this, Score, CompletePanelScore, offers.cashAnim, offers.doubleCoinsBtn);
}

void TDManager::GiveSkipLevel() {
  // Raises progress only from the frontier: skipping level 4 with 4 stored gives 5, while with 7
  // stored nothing changes.
  if (PlayerXPLevel >= store::GetInt(keys::Xp)) store::SetInt(keys::Xp, PlayerXPLevel + 1);
  NextButtonfn();
}

void TDManager::RemoveAdsOnWatchAds() { offers.CountAdFreeVideo(); }

}  // namespace fern
