#include "engine/scene/Scene.h"
#include "game/services/ads/AdsManager.h"

namespace fern {
namespace {

constexpr float FirstLoadSeconds = 2;

}  // namespace

Routine AdsManager::SetUpHalvix() {
  if (HalvixAdId.empty()) co_return;
  if (!halvix->IsInitialized()) halvix->Initialize(HalvixAdId, *this);
  while (!halvix->IsInitialized()) co_await NextFrame();
  Every(FirstLoadSeconds, timeToLoadAds, &AdsManager::LoadHalvixInterstitialAd);
  Every(FirstLoadSeconds, timeToLoadAds, &AdsManager::LoadHalvixRewardedVideoAd);
}

void AdsManager::LoadHalvixInterstitialAd() {
  if (!isAdsRemovedByReward) LoadPlacement(halvixInterstitialId, halvixInterstitial);
}

void AdsManager::LoadHalvixRewardedVideoAd() { LoadPlacement(halvixRewardedId, halvixRewarded); }

void AdsManager::LoadPlacement(const std::string& id, Placement& placement) {
  if (placement.loading || placement.ready || !isNetConnected) return;
  log::Debug("Loading Halvix Ad: {}", id);
  halvix->Load(id, *this);
  placement.loading = true;
}

bool AdsManager::ShowPlacement(const std::string& id, const Placement& placement) {
  if (!placement.ready || !halvix->IsInitialized()) return false;
  halvix->Show(id, *this);
  return true;
}

void AdsManager::SetPlacement(const std::string& id, bool ready) {
  if (id == halvixInterstitialId) {
    halvixInterstitial = {.ready = ready};
  } else if (id == halvixRewardedId) {
    halvixRewarded = {.ready = ready};
  }
}

void AdsManager::OnInitializationComplete() { log::Debug("Halvix Ads Initialized Complete."); }

void AdsManager::OnInitializationFailed(const PlacementError& error) {
  log::Info("Halvix Ads Initialization Failed:{}Message: {}", error.name, error.message);
}

void AdsManager::OnAdLoaded(const std::string& placement) {
  SetPlacement(placement, true);
  log::Debug("Halvix Ad: {} Loaded", placement);
}

void AdsManager::OnAdFailedToLoad(const std::string& placement, const PlacementError& error) {
  SetPlacement(placement, false);
  log::Info("Error loading Ad Unit: {} Error: {} Message: {}", placement, error.name, error.message);
}

void AdsManager::OnShowFailure(const std::string& placement, const PlacementError& error) {
  SetPlacement(placement, false);
  log::Info("Error showing Ad Unit: {}Error: {} Message: {}", placement, error.name, error.message);
}

void AdsManager::OnShowComplete(const std::string& placement, ShowCompletion state) {
  if (state == ShowCompletion::Completed && placement != halvixInterstitialId &&
      placement == halvixRewardedId) {
    HandleUserEarnedReward();
    log::Debug("Halvix Ads Rewarded Ad Completed");
  }
  SetPlacement(placement, false);
}

}  // namespace fern
