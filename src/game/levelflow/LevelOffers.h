#pragma once

#include <string_view>

#include "game/levelflow/LevelPanels.h"

namespace fern {

// The ad buttons and the rewards that the two shooting modes share.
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

  // `mode` ends the names of the analytics events. Each tells whether it did anything.
  bool OfferGunSkin(int level, std::string_view mode) const;
  bool GiveGunSkin(std::string_view mode) const;
  // True when this video starts the ad-free day.
  bool CountAdFreeVideo(std::string_view mode) const;
  void ShowVideoCount() const;
};

}  // namespace fern
