/*
 * Turns a screen's wish for an ad into one call on AdsManager, choosing the network from the
 * caller's order and from what is loaded at that moment. The order is a preference: a loaded
 * second choice beats an empty first one. AdsManager::Instance is dereferenced without a test, so
 * the service must exist before a screen asks.
 */
#include "game/services/ads/AdRequests.h"

#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseManager.h"

namespace fern::ads {
namespace {

// When neither network has an ad the answer is false, so an interstitial request still goes to
// Admob and ends there with nothing shown.
bool GoesToHalvix(Order order, bool admobLoaded, bool halvixLoaded) {
  return halvixLoaded && (order == Order::HalvixFirst || !admobLoaded);
}

}  // namespace

Order RemoteOrder() {
  return FirebaseManager::Instance->HalvixPriority ? Order::HalvixFirst : Order::AdmobFirst;
}

void ShowInterstitial(Order order) {
  AdsManager& service = *AdsManager::Instance;
  const bool halvix = GoesToHalvix(order, service.IsAdmobInterstitialLoaded(),
                                   service.IsHalvixInterstitialLoaded());
  service.ShowInterstitialAd(halvix ? InterstitialAdnetwork::HalvixInterstitial
                                    : InterstitialAdnetwork::AdmobInterstitial);
}

VideoResult ShowRewarded(Order order) {
  if (!AdsManager::isNetConnected) return VideoResult::Offline;
  AdsManager& service = *AdsManager::Instance;
  // On an ad-free day the first network's video is loaded but not to be had.
  const bool admobLoaded =
      service.IsAdmobRewardedVideoLoaded() && !AdsManager::isAdsRemovedByReward;
  const bool halvixLoaded = service.IsHalvixRewardedVideoLoaded();
  if (!admobLoaded && !halvixLoaded) return VideoResult::NoneLoaded;
  service.ShowRewardedVideoAd(GoesToHalvix(order, admobLoaded, halvixLoaded)
                                  ? RewardedAdnetwork::HalvixRewardedVideo
                                  : RewardedAdnetwork::AdmobRewardedVideo);
  return VideoResult::Shown;
}

void ShowPlayBanner() {
  AdsManager& service = *AdsManager::Instance;
  // The position is remembered even without a banner, so one created later also starts at the top
  // left.
  service.ChangeBannerPosition(AdPosition::TopLeft);
  service.ShowBanner();
  service.HideMediumRectBanner();
}

void ShowPanelRectangle() {
  AdsManager::Instance->HideBanner();
  AdsManager::Instance->ShowMediumRectBanner();
}

}  // namespace fern::ads
