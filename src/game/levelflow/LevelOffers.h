#pragma once

#include <string_view>

#include "game/levelflow/LevelPanels.h"
#include "game/services/ads/Rewards.h"

namespace fern {

// The ad buttons and the rewards that the modes share.
struct LevelOffers {
  Ref<Object> skipLevelBtn;
  Ref<Object> doubleCoinsBtn;
  // Shown while the doubled coins are counted up.
  Ref<Object> cashAnim;
  Ref<Object> removeAdsPanel;
  Ref<Text> noOfAdsLeft;
  Ref<Object> successPanel;
  Ref<Object> noInternetPanel;
  Ref<Object> noAdAvailablePanel;
  Ref<Object> ShotGunSkinPanel;
  Ref<Object> Mp5SkinPanel;

  // From whichever network has one; otherwise a panel says why there is none.
  void ShowRewardedVideoAd() const;
  // These three ask the first network only.
  void RequestSkipLevel() const;
  void RequestDoubleCoins() const { RequestSkipLevel(); }
  void RequestGunSkinReward() const;
  void showHalvixElseInterAd() const;
  void showAdmobIntersitialAd() const { showHalvixElseInterAd(); }
  void CheckInternet() const;
  void ShowRemoveAdsPanel() const;

  // `mode` ends the names of the analytics events. Each tells whether it did anything.
  bool OfferGunSkin(int level, std::string_view mode) const;
  bool GiveGunSkin(std::string_view mode) const;
  // True when this video starts the ad-free day.
  bool CountAdFreeVideo() const;
  bool CountAdFreeVideo(std::string_view mode) const;

 private:
  void ShowNoAd() const;
};

// Makes the controller the payer of every reward that a shooting level offers.
template <class Controller>
void PayLevelRewards(Controller& level) {
  rewards::PayWith(RewardAdType::DoubleCoins, level, &Controller::GiveDoubleCoins);
  rewards::PayWith(RewardAdType::RemoveAds, level, &Controller::RemoveAdsOnWatchAds);
  rewards::PayWith(RewardAdType::SkipLevel, level, &Controller::SkippedLevel);
  rewards::PayWith(RewardAdType::ShotGunSkin, level, &Controller::GiveGunSkin, true);
  rewards::PayWith(RewardAdType::Mp5Skin, level, &Controller::GiveGunSkin, false);
}

// Saves the skins' keys as not won, unless they exist.
void CreateSkinKeys();

}  // namespace fern
