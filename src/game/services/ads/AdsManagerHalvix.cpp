/*
 * Runs the Halvix network, whose ads are placements known by their ids. Once it is initialised,
 * two repeating timers request the interstitial and the rewarded video, and the listener callbacks
 * report back through SetPlacement. A placement is idle, loading or ready; a finished or failed
 * show makes it idle, and the next tick loads it again.
 */
#include "engine/scene/Scene.h"
#include "game/services/ads/AdsManager.h"

namespace fern {
namespace {

constexpr float FirstLoadSeconds = 2;

}  // namespace

Routine AdsManager::SetUpHalvix() {
  if (HalvixAdId.empty()) co_return;
  if (!halvix->IsInitialized()) halvix->Initialize(HalvixAdId, /*testMode=*/false, *this);
  while (!halvix->IsInitialized()) co_await NextFrame();
  // The ticks double as the retry: one that finds its placement loading or ready does nothing, and
  // one after a failure asks again.
  Every(FirstLoadSeconds, timeToLoadAds, &AdsManager::LoadHalvixInterstitialAd);
  Every(FirstLoadSeconds, timeToLoadAds, &AdsManager::LoadHalvixRewardedVideoAd);
}

void AdsManager::LoadHalvixInterstitialAd() {
  // The rewarded video has no such test, so its rewards stay available on an ad-free day.
  if (isAdsRemovedByReward) return;
  LoadPlacement(halvixInterstitialId, isHalvixInterstitialLoading, isHalvixInterstitialReady);
}

void AdsManager::LoadHalvixRewardedVideoAd() {
  LoadPlacement(halvixRewardedId, isHalvixRewardedLoading, isHalvixRewardedReady);
}

void AdsManager::LoadPlacement(const std::string& id, bool& loading, bool ready) {
  // Offline the placement stays idle and a later tick asks again.
  if (loading || ready || !isNetConnected) return;
  log::Debug("Loading Halvix Ad: {}", id);
  halvix->Load(id, *this);
  loading = true;
}

// The result tells the caller whether to stop; on false, a combined request goes on to Admob.
bool AdsManager::ShowPlacement(const std::string& id, bool ready) {
  if (!ready || !halvix->IsInitialized()) return false;
  halvix->Show(id, *this);
  return true;
}

void AdsManager::SetPlacement(const std::string& id, bool ready) {
  if (id == halvixInterstitialId) {
    isHalvixInterstitialLoading = false;
    isHalvixInterstitialReady = ready;
  } else if (id == halvixRewardedId) {
    isHalvixRewardedLoading = false;
    isHalvixRewardedReady = ready;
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
  log::Info("Error loading Ad Unit: {} Error: {} Message: {}", placement, error.name,
            error.message);
}

void AdsManager::OnShowFailure(const std::string& placement, const PlacementError& error) {
  SetPlacement(placement, false);
  log::Info("Error showing Ad Unit: {}Error: {} Message: {}", placement, error.name, error.message);
}

void AdsManager::OnShowComplete(const std::string& placement, ShowCompletion state) {
  // Only a show watched to completion pays. Should both ids be equal, the placement counts as the
  // interstitial, as in SetPlacement, and pays nothing.
  if (state == ShowCompletion::Completed && placement != halvixInterstitialId &&
      placement == halvixRewardedId) {
    HandleUserEarnedReward();
    log::Debug("Halvix Ads Rewarded Ad Completed");
  }
  // However the show ended, the ad is used up.
  SetPlacement(placement, false);
}

}  // namespace fern
