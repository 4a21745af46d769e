#pragma once

#include "clients/ads/AdNetwork.h"
#include "clients/ads/PlacementNetwork.h"
#include "game/shared/AdTypes.h"
#include "game/shared/Settings.h"

namespace fern {

// The one ad service, over two networks. It loads each format as soon as it may and reloads after a
// show; callers choose the network (see AdRequests.h), and a request for an ad that is not loaded
// does nothing.
class AdsManager : public Component,
                   public AdSettings,
                   private InitializationListener,
                   private LoadListener,
                   private ShowListener {
 public:
  static inline Ref<AdsManager> Instance;
  static inline bool isNetConnected = false;
  static inline bool isAdsRemovedByReward = false;

  Ref<AdNetwork> admob;
  Ref<PlacementNetwork> halvix;
  AdPosition selectedBannerPosition = AdPosition::Top;
  int timeToLoadAds = 3;
  Ref<Object> NoInternet;
  RewardAdType currentRewardAdType = RewardAdType::FixedCoins;

  void ShowBanner();
  void HideBanner();
  void ChangeBannerPosition(AdPosition position);
  void DestroyBanner();
  void ShowMediumRectBanner();
  void HideMediumRectBanner();
  // Anywhere but in the menu.
  void ShowMediumRectAds();
  void ChangeMediumRectBannerPosition(AdPosition position);
  bool IsMediumRectBannerLoaded() const { return isMediumBannerLoaded; }
  void DestroyMediumRectBanner();

  bool IsAdmobInterstitialLoaded() const;
  bool IsHalvixInterstitialLoaded() const;
  bool IsInterstitialOneTimeShowLoaded() const;
  void ShowInterstitialAd(InterstitialAdnetwork adNetwork);
  void ShowInterstitialAdPriority();
  void ShowInterstitialOneTimeShow();
  void DestroyAppOpenAd();

  bool IsAdmobRewardedVideoLoaded() const { return rewardVideoAd && isLoadingAdmobRewarded; }
  bool IsHalvixRewardedVideoLoaded() const { return isHalvixRewardedReady; }
  void ShowRewardedVideoAd(RewardedAdnetwork adNetwork);
  void ShowRewardedAdPriority();

  // Pays a finished video through the payer of `currentRewardAdType` (see Rewards.h).
  void HandleUserEarnedReward();
  // Records now as the start of the ad-free day.
  void SaveDate();
  // Decides whether the ad-free day still runs.
  void CompareDate();

  // A third network is left only as names: it has no client and never has an ad.
  bool useFbMediumRect = false;
  void ShowFacebookBanner() {}
  void HideFacebookBanner() {}
  void ShowFacebookMediumRectBanner() {}
  void HideFacebookMediumRectBanner() {}
  void InitializeAndLoadFacebookBannerAd() {}
  void InitializeAndLoadFacebookMediumRectBannerAd() {}
  void InitializeAndLoadFacebookInterstitialAd() {}
  void InitializeAndLoadFacebookRewardedVideoAd() {}
  bool IsFacebookInterstitialLoaded() const { return false; }
  bool IsFacebookRewardedVideoLoaded() const { return false; }
  bool IsFacebookMediumRectBannerShowing() const { return false; }

 private:
  using Ad = std::shared_ptr<FullScreenAd>;
  struct Slot;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void UseTestUnits();
  Routine SetUpAdmob();
  void OnAdmobInitialized() { isAdsInitialized = true; }
  void LoadAdmobAds();
  static bool MayShowAds() { return isNetConnected && !isAdsRemovedByReward; }
  static bool HasUnit(const std::string& unit, std::string_view format);

  // AdsManagerBanners.cpp
  void InitialzeAdmobBannerAd();
  void LoadBannerAd();
  void OnBannerLoaded(const std::string& error);
  void InitialzeAdmobMediumRectBannerAd();
  void LoadAdmobMediumRectBannerAd();
  void OnMediumRectLoaded(const std::string& error);

  // AdsManagerFullScreen.cpp
  void InitializeAdmobInterstitialAd();
  void LoadInterstitialAd();
  void InitializeAdmobInterstitialAdOneTimeShow();
  void InitializeAdmobRewardedVideoAd();
  void LoadRewardedAd();
  void LoadAppOpenAd();
  void Request(const Slot& slot, const std::string& unit);
  void OnFullScreenLoaded(const Slot* slot, const Ad& ad, const std::string& error);
  void OnFullScreenEvent(const Slot* slot, AdEvent event, const std::string& error);
  void ReplaceInterstitial();
  void ReplaceRewarded();
  void OnAppStateChanged(AppState state);
  void ShowAppOpenAd();
  static const Slot Interstitial, OneTimeInterstitial, Rewarded, AppOpen;

  // AdsManagerHalvix.cpp
  Routine SetUpHalvix();
  void LoadHalvixInterstitialAd();
  void LoadHalvixRewardedVideoAd();
  void LoadPlacement(const std::string& id, bool& loading, bool ready);
  bool ShowPlacement(const std::string& id, bool ready);
  void SetPlacement(const std::string& id, bool ready);
  void OnInitializationComplete() override;
  void OnInitializationFailed(const PlacementError& error) override;
  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, const PlacementError& error) override;
  void OnShowFailure(const std::string& placement, const PlacementError& error) override;
  void OnShowStart(const std::string& /*placement*/) override {}
  void OnShowClick(const std::string& /*placement*/) override {}
  void OnShowComplete(const std::string& placement, ShowCompletion state) override;

  std::shared_ptr<BannerView> bannerAd, mediumBannerAd;
  Ad admobInterstitialAd, admobInterstitialAdOneTimeShow, rewardVideoAd, appOpenAd;
  bool isBannerLoaded = false;
  bool isMediumBannerLoaded = false;
  bool isMediumBannerShowing = false;
  // Despite the name: the rewarded video has loaded and has not been closed since.
  bool isLoadingAdmobRewarded = false;
  bool isAdsInitialized = false;
  bool isHalvixInterstitialLoading = false;
  bool isHalvixInterstitialReady = false;
  bool isHalvixRewardedLoading = false;
  bool isHalvixRewardedReady = false;
};

}  // namespace fern
