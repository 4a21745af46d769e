/*
 * Connects the ad buttons with the ad services, and pays out gun skins and the ad-free day.
 * Requests end in a video or in a panel that says why there is none; the payout methods run
 * separately, once a reward is due. The skin methods share one table, looked up by the gun in the
 * player's hand, and the store remembers which skins are won.
 */
#include "game/levelflow/LevelOffers.h"

#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/GunRoster.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

// Ties a gun to its store key, its panel and its event names, so that offering and giving a skin
// need no branch for each gun.
struct RewardedSkin {
  int gun;
  std::string_view key;
  // A pointer to member, because the table is constant while the panels belong to a particular
  // LevelOffers.
  Ref<Object> LevelOffers::*panel;
  // How its analytics events begin, and its name in the log.
  std::string_view event;
  std::string_view logName;
};

constexpr RewardedSkin RewardedSkins[] = {
    {ShotgunNumber, keys::ShotGunSkin, &LevelOffers::ShotGunSkinPanel, "ShotGun", "shot"},
    {Mp5Number, keys::Mp5GunSkin, &LevelOffers::Mp5SkinPanel, "MP5", "Mp5"},
};

// Null when the gun in hand has no skin to win. The result points into the table, so two results
// can be compared by address.
const RewardedSkin* SkinOfGunInHand() {
  for (const RewardedSkin& skin : RewardedSkins) {
    if (skin.gun == PlayerWeapons::Instance->currentWeapon) return &skin;
  }
  return nullptr;
}

}  // namespace

void LevelOffers::ShowRewardedVideoAd() const {
  const ads::VideoResult result = ads::ShowRewarded(ads::RemoteOrder());
  if (result == ads::VideoResult::Offline) noInternetPanel->SetActive(true);
  if (result == ads::VideoResult::NoneLoaded) ShowNoAd();
}

void LevelOffers::RequestSkipLevel() const {
  // Being offline is ruled out first, so that the panel for a missing ad appears only when there
  // is a connection.
  if (!AdsManager::isNetConnected) return CheckInternet();
  AdsManager& service = *AdsManager::Instance;
  // On an ad-free day the service answers this request with the second network's video.
  const bool loaded = AdsManager::isAdsRemovedByReward ? service.IsHalvixRewardedVideoLoaded()
                                                       : service.IsAdmobRewardedVideoLoaded();
  if (!loaded) return ShowNoAd();
  service.ShowRewardedVideoAd(RewardedAdnetwork::AdmobRewardedVideo);
}

void LevelOffers::RequestGunSkinReward() const {
  FirebaseManager::Instance->LogEvent("User_Clicked_ShotGunSkin_Popup");
  // Skins, double coins and level skips share this request, which names a network but no reward.
  RequestSkipLevel();
}

void LevelOffers::showHalvixElseInterAd() const { ads::ShowInterstitial(ads::RemoteOrder()); }

void LevelOffers::CheckInternet() const {
  if (!AdsManager::isNetConnected) noInternetPanel->SetActive(true);
}

void LevelOffers::ShowNoAd() const {
  noAdAvailablePanel->SetActive(true);
  // The rectangle banner makes way for the panel; ShowMediumRectOnClose can bring it back over an
  // end panel.
  AdsManager::Instance->HideMediumRectBanner();
}

void LevelOffers::ShowRemoveAdsPanel() const {
  noOfAdsLeft->text = rewards::AdFreeProgress();
  removeAdsPanel->SetActive(true);
}

bool LevelOffers::OfferGunSkin(int level, std::string_view mode) const {
  const RewardedSkin* skin = SkinOfGunInHand();
  // Every third level qualifies, such as 3, 6 and 9. The test of skin must stand before the store
  // lookup, which reads its key; a stored 1 means the skin is already won.
  const bool due = level % 3 == 0 && skin && store::GetInt(skin->key) != 1 &&
                   FirebaseManager::Instance->GunSkinsInGamePlay;
  // Sets every skin panel, so one left open from an earlier offer is hidden as well. With nothing
  // due, all of them close.
  for (const RewardedSkin& any : RewardedSkins) (this->*any.panel)->SetActive(due && &any == skin);
  if (due) FirebaseManager::Instance->LogEvent(fmt::format("{}_Skin_Shown_{}", skin->event, mode));
  return due;
}

bool LevelOffers::GiveGunSkin(std::string_view mode) const {
  // The gun is looked up anew, so the skin goes to the weapon held now, even if another was held
  // when the offer appeared.
  const RewardedSkin* skin = SkinOfGunInHand();
  if (!skin) return false;
  log::Debug("in {} gun skin given func", skin->logName);
  (this->*skin->panel)->SetActive(false);
  PlayerWeapons::Instance->CurrentGun().ApplySkin();
  // From here on OfferGunSkin no longer offers this skin.
  store::SetInt(skin->key, 1);
  FirebaseManager::Instance->LogEvent(fmt::format("{}_Skin_Applied_{}", skin->event, mode));
  return true;
}

bool LevelOffers::CountAdFreeVideo() const {
  const rewards::AdFreeStep step = rewards::CountAdFreeVideo();
  // A video that counts without completing the set only refreshes the progress text, and the panel
  // stays open for the next one.
  if (step == rewards::AdFreeStep::Counted) noOfAdsLeft->text = rewards::AdFreeProgress();
  if (step != rewards::AdFreeStep::Started) return false;
  removeAdsPanel->SetActive(false);
  successPanel->SetActive(true);
  return true;
}

bool LevelOffers::CountAdFreeVideo(std::string_view mode) const {
  // The event is logged for the video that starts the ad-free day, not for those leading up to it.
  if (!CountAdFreeVideo()) return false;
  FirebaseManager::Instance->LogEvent(fmt::format("Removed_Ads_24_Hours_{}", mode));
  return true;
}

void CreateSkinKeys() {
  for (const RewardedSkin& skin : RewardedSkins) {
    // Existing values are kept, since writing 0 over a 1 would take a won skin away.
    if (!store::Has(skin.key)) store::SetInt(skin.key, 0);
  }
}

}  // namespace fern
