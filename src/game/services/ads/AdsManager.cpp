/*
 * Starts the ad service, watches the connection and passes show requests to one of two networks.
 * Coming online starts the Admob set-up, which waits for the remote settings and the network's own
 * start before it loads anything; going offline drops the loaded banners. Halvix is set up once,
 * from OnStart. Callers may ask at any time, since a request that finds no ready ad does nothing.
 */
#include "game/services/ads/AdsManager.h"

#include "engine/os/Os.h"
#include "game/services/OnMainThread.h"
#include "game/services/Singleton.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/online/FirebaseManager.h"

namespace fern {

void AdsManager::OnCreate() {
  // A later copy stops here, before it can reset the static flags that the first one is using.
  if (!RegisterSingleton(Instance, *this, Lifetime::App)) return SetEnabled(false);
  isNetConnected = isAdsRemovedByReward = false;
}

void AdsManager::OnStart() {
  if (testMode) UseTestUnits();
  // Settles the ad-free flag, which OnCreate cleared, before the Halvix timers started below begin
  // to test it.
  CompareDate();
  if (useAppOpenAd)
    admob->onAppStateChanged = OnMainThread(Ref(this), &AdsManager::OnAppStateChanged);
  Start(SetUpHalvix());
}

void AdsManager::OnFrame() {
  if (os::IsReachable()) {
    // The exchange starts the set-up once for each change from offline to online, not on every
    // frame. A reconnect runs it again, which brings back the banners destroyed below.
    if (!std::exchange(isNetConnected, true)) Start(SetUpAdmob());
    return;
  }
  isNetConnected = false;
  // This runs on every offline frame; the destroy methods clear their loaded flags, so repeats do
  // nothing.
  DestroyBanner();
  DestroyMediumRectBanner();
  if (useFbMediumRect) HideFacebookMediumRectBanner();
}

// The one-time interstitial keeps its own unit.
void AdsManager::UseTestUnits() {
  const AdNetwork::TestUnits units = admob->PublishedTestUnits();
  admobAdaptiveBannerId = admobSmartBannerId = admobNormalBannerId = units.banner;
  admobMediumRectBannerId = units.banner;
  admobAppOpenId = units.appOpen;
  admobInterstitialId = units.interstitial;
  admobRewardedVideoId = units.rewarded;
  admobRewardedInterstitialId = units.rewardedInterstitial;
}

Routine AdsManager::SetUpAdmob() {
  // The order of the tests matters: the instance must be known to exist before isAdmob is read.
  // While the remote flag is off the routine keeps waiting and no Admob ad is requested.
  while (!FirebaseManager::isVariablesFetched || !FirebaseManager::Instance ||
         !FirebaseManager::Instance->isAdmob) {
    co_await NextFrame();
  }
  admob->Initialize(OnMainThread(Ref(this), &AdsManager::OnAdmobInitialized));
  while (!isAdsInitialized) co_await NextFrame();
  LoadAdmobAds();
}

void AdsManager::LoadAdmobAds() {
  InitialzeAdmobBannerAd();
  InitializeAdmobInterstitialAd();
  InitializeAdmobRewardedVideoAd();
  // SetUpAdmob has already waited for the instance, so it can be dereferenced here.
  if (FirebaseManager::Instance->SplashScreenintersitial)
    InitializeAdmobInterstitialAdOneTimeShow();
  if (useMediumRectBanner) InitialzeAdmobMediumRectBannerAd();
  if (useAppOpenAd) LoadAppOpenAd();
}

bool AdsManager::HasUnit(const std::string& unit, std::string_view format) {
  if (unit.empty()) log::Info("Admob {} ID Cannot Be Empty...", format);
  return !unit.empty();
}

bool AdsManager::IsAdmobInterstitialLoaded() const {
  return !isAdsRemovedByReward && admobInterstitialAd && admobInterstitialAd->CanShow();
}

bool AdsManager::IsHalvixInterstitialLoaded() const {
  return !isAdsRemovedByReward && isHalvixInterstitialReady;
}

// The ad-free flag is tested when this ad is requested, not here.
bool AdsManager::IsInterstitialOneTimeShowLoaded() const {
  return admobInterstitialAdOneTimeShow && admobInterstitialAdOneTimeShow->CanShow();
}

void AdsManager::ShowInterstitialOneTimeShow() {
  if (IsInterstitialOneTimeShowLoaded()) admobInterstitialAdOneTimeShow->Show();
}

void AdsManager::ShowInterstitialAd(InterstitialAdnetwork adNetwork) {
  using enum InterstitialAdnetwork;
  if (!isNetConnected) return;
  // Under the combined value Halvix is tried first and Admob follows if no placement could be
  // shown. With HalvixInterstitial alone there is no such fallback.
  const bool either = adNetwork == HalvixVideoOrAdmobInterstitial;
  if (either || adNetwork == HalvixInterstitial) {
    if (ShowPlacement(halvixInterstitialId, isHalvixInterstitialReady)) return;
  }
  if ((either || adNetwork == AdmobInterstitial) && IsAdmobInterstitialLoaded()) {
    admobInterstitialAd->Show();
  }
}

void AdsManager::ShowRewardedVideoAd(RewardedAdnetwork adNetwork) {
  using enum RewardedAdnetwork;
  // The first network is silent on an ad-free day, and its rewards must stay within reach.
  if (adNetwork == AdmobRewardedVideo && isAdsRemovedByReward) adNetwork = HalvixRewardedVideo;
  const bool either = adNetwork == HalvixRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial;
  if (either || adNetwork == HalvixRewardedVideo) {
    if (ShowPlacement(halvixRewardedId, isHalvixRewardedReady)) return;
  }
  // Two conditions must agree: our own flag that a video has loaded and not been closed, and the
  // ad's own word that it can be shown.
  if ((either || adNetwork == AdmobRewardedVideo) && !isAdsRemovedByReward &&
      IsAdmobRewardedVideoLoaded() && rewardVideoAd->CanShow()) {
    rewardVideoAd->Show();
  }
}

void AdsManager::ShowInterstitialAdPriority() { ads::ShowInterstitial(ads::Order::AdmobFirst); }

void AdsManager::ShowRewardedAdPriority() {
  if (isNetConnected) {
    ads::ShowRewarded(ads::Order::AdmobFirst);
  } else if (NoInternet) {
    NoInternet->SetActive(true);
  }
}

}  // namespace fern
