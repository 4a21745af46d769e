// Ads, rewards and links.
#include "engine/os/Os.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/menu/MenuManager.h"
#include "game/menu/UIManager.h"
#include "game/menu/VolumeControl.h"
#include "game/selection/GunSelection.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseManager.h"
#include "game/services/online/ServerTime.h"
#include "game/shared/Keys.h"
#include "game/shared/Settings.h"

namespace fern {
namespace {

// Gates the interstitials below; rewarded videos and the rectangle do not ask it.
bool MenuAdsOn() { return !FirebaseManager::Instance->OffMenuAds; }

}  // namespace

// Runs as the payment for RewardAdType::FixedCoins, bound in OnCreate. With 250 coins stored, it
// stores and shows 650.
void UIManager::GiveCoins() {
  Thankyoupanel->SetActive(true);
  GoldCoins->text = std::to_string(store::AddInt(keys::TotalCash, VideoCoins));
  // A player who came from the coin offer returns to the main screen; on other screens the player
  // stays put.
  if (AllScreens.at(CoinOfferPlace)->ActiveInHierarchy()) ShowAScreen(screens::Main);
  rewardCoinsPanel->SetActive(false);
  object.Get<GunSelection>()->HideNotEnoughCoins();
}

void UIManager::ShowRewardedVideo() {
  const ads::VideoResult result = ads::ShowRewarded(ads::Order::AdmobFirst);
  // Handles the failures only; adding the coins is the work of GiveCoins.
  if (result == ads::VideoResult::Offline) noInternetPanel->SetActive(true);
  if (result == ads::VideoResult::NoneLoaded) noAdAvailablePanel->SetActive(true);
}

void UIManager::showHalvixElseInterAd() {
  if (MenuAdsOn()) ads::ShowInterstitial(ads::Order::AdmobFirst);
}

void UIManager::showAdmobIntersitialAd() {
  if (MenuAdsOn())
    AdsManager::Instance->ShowInterstitialAd(InterstitialAdnetwork::AdmobInterstitial);
}

void UIManager::ShowInterstitial() {
  // The one-time ad goes first if it is loaded. The else branch also runs with menu ads off, but
  // showAdmobIntersitialAd checks the switch again and then shows nothing.
  if (MenuAdsOn() && AdsManager::Instance->IsInterstitialOneTimeShowLoaded()) {
    AdsManager::Instance->ShowInterstitialOneTimeShow();
  } else {
    showAdmobIntersitialAd();
  }
}

void UIManager::ShowRect(bool show) {
  if (show) {
    ads::ShowPanelRectangle();
  } else {
    // The rectangle is hidden before the banner returns, so this path does not ask for both at
    // once.
    AdsManager::Instance->HideMediumRectBanner();
    AdsManager::Instance->ShowBanner();
  }
}

void UIManager::CheckInternet() {
  PlayClick(*this);
  // Opens the panel when offline but does not close it when the connection is back.
  if (!AdsManager::isNetConnected) noInternetPanel->SetActive(true);
}

void UIManager::EventLog(const std::string& Event) {
  log::Debug("{}", Event);
  FirebaseManager::Instance->LogEvent(Event);
}

void UIManager::OpenURL(const std::string& url) {
  os::OpenLink(url);
  FirebaseManager::Instance->LogEvent("User_Clicked_Custom_AD");
}

void UIManager::rateus() {
  PlayClick(*this);
  os::OpenLink(settings.addresses.storePage);
}

void UIManager::rateVorsk() { OpenWhileOnline(settings.addresses.vorskPage); }

void UIManager::ratepellwick() { OpenWhileOnline(settings.addresses.pellwickPage); }

void UIManager::rateTamblor() { OpenWhileOnline(settings.addresses.tamblorPage); }

void UIManager::GetTime() {
  // Without a TimeManager the request is dropped.
  if (ServerTime::TimeManager::myinstance) object.Get<MenuManager>()->GetTime();
}

}  // namespace fern
