#pragma once

namespace fern {

// What a rewarded video pays.
enum class RewardAdType {
  FixedCoins,
  DoubleCoins,
  RemoveAds,
  SkipLevel,
  ShotGunSkin,
  Mp5Skin,
  GunUnlock,
};

// Admob is the first ad network and Halvix the second; the Facebook entries show nothing.
enum class InterstitialAdnetwork {
  AdmobInterstitial,
  HalvixInterstitial,
  FacebookInterstitial,
  HalvixVideoOrAdmobInterstitial,
};

enum class RewardedAdnetwork {
  AdmobRewardedVideo,
  AdmobRewardedInterstitial,
  HalvixRewardedVideo,
  FacebookRewardedVideo,
  HalvixRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial,
};

}  // namespace fern
