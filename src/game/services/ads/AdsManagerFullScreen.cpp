/*
 * Takes Admob's four full-screen ads through one path, with a Slot describing each. Request sends
 * the load, OnFullScreenLoaded stores the ad in the member the slot names, and OnFullScreenEvent
 * pays rewards and starts the replacement once the ad is spent. The callbacks carry a pointer to
 * the slot, so slots must outlive every pending load; they are static constants for that reason.
 */
#include "engine/scene/Scene.h"
#include "game/services/OnMainThread.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseManager.h"

namespace fern {
namespace {

constexpr float RewardedRetrySeconds = 5;

}  // namespace

// What differs between the first network's full-screen ads.
struct AdsManager::Slot {
  AdFormat format;
  // Pointers to members let the shared constants work on whichever instance handles the callback.
  Ad AdsManager::*held;
  // Loads the next once this one is closed or has failed to open.
  void (AdsManager::*replace)();
  std::string_view name, loadedText, failedText;
  // The start-up and app-open ads tell only of their end.
  bool logsShowing = true;
};

const AdsManager::Slot AdsManager::Interstitial{
    AdFormat::Interstitial,           &AdsManager::admobInterstitialAd,
    &AdsManager::ReplaceInterstitial, "Interstitial",
    "Interstitial ad loaded",         "interstitial ad failed to load an ad id :"};
// With no replace function, closing this ad starts no new load. The spent ad stays held, and that
// also keeps a reconnect from requesting a second one.
const AdsManager::Slot AdsManager::OneTimeInterstitial{
    AdFormat::Interstitial,
    &AdsManager::admobInterstitialAdOneTimeShow,
    nullptr,
    "Interstitial",
    "Slpash Interstitial ad loaded",
    "Slpash interstitial ad failed to load an ad ",
    /*logsShowing=*/false};
const AdsManager::Slot AdsManager::Rewarded{
    AdFormat::Rewarded, &AdsManager::rewardVideoAd, &AdsManager::ReplaceRewarded,
    "Rewarded",         "Rewarded ad loaded",       "Rewarded ad failed to load an ad"};
const AdsManager::Slot AdsManager::AppOpen{
    AdFormat::AppOpen,    &AdsManager::appOpenAd, &AdsManager::LoadAppOpenAd,
    "App open",           "App open ad loaded",   "app open ad failed to load an ad",
    /*logsShowing=*/false};

void AdsManager::Request(const Slot& slot, const std::string& unit) {
  admob->Load(slot.format, unit, OnMainThread(Ref(this), &AdsManager::OnFullScreenLoaded, &slot));
}

void AdsManager::OnFullScreenLoaded(const Slot* slot, const Ad& ad, const std::string& error) {
  const bool loaded = ad && error.empty();
  // The rewarded video alone has a loaded flag and a timed retry. Each failure plans one more try
  // 5 seconds later, so the tries go on until a load succeeds.
  if (slot == &Rewarded) {
    isLoadingAdmobRewarded = loaded;
    if (!loaded) After(RewardedRetrySeconds, &AdsManager::LoadRewardedAd);
  }
  if (!loaded) return log::Error("{} with error : {}", slot->failedText, error);
  log::Debug("{} with response : {}", slot->loadedText, ad->ResponseInfo());
  // The handler is attached after storing, and the member then shares ownership, so the ad lives
  // on when this callback returns.
  this->*slot->held = ad;
  ad->onEvent = OnMainThread(Ref(this), &AdsManager::OnFullScreenEvent, slot);
}

void AdsManager::OnFullScreenEvent(const Slot* slot, AdEvent event, const std::string& error) {
  const bool spent = event == AdEvent::Closed || event == AdEvent::FailedToOpen;
  // Replacing may drop the held ad, so the code after this uses just the slot and the error, never
  // the ad.
  if (spent && slot->replace) (this->*slot->replace)();
  const bool showing =
      event == AdEvent::Impression || event == AdEvent::Clicked || event == AdEvent::Opened;
  // Rewards, closing and failures pass this test even for the quiet slots.
  if (showing && !slot->logsShowing) return;
  switch (event) {
    // Payment hangs on this event; closing the ad does not pay.
    case AdEvent::EarnedReward:
      return HandleUserEarnedReward();
    case AdEvent::Impression:
      return log::Debug("{} ad recorded an impression.", slot->name);
    case AdEvent::Clicked:
      return log::Debug("{} ad was clicked.", slot->name);
    case AdEvent::Opened:
      return log::Debug("{} ad full screen content opened.", slot->name);
    case AdEvent::Closed:
      return log::Debug("{} ad full screen content closed.", slot->name);
    case AdEvent::FailedToOpen:
      return log::Error("{} ad failed to open full screen content with error : {}", slot->name,
                        error);
  }
}

void AdsManager::InitializeAdmobInterstitialAd() {
  if (isAdsRemovedByReward || !HasUnit(admobInterstitialId, "Interstitial")) return;
  // An ad still held from before a lost connection is kept, so a reconnect does not request
  // another.
  if (!admobInterstitialAd && isNetConnected) LoadInterstitialAd();
}

void AdsManager::LoadInterstitialAd() { Request(Interstitial, admobInterstitialId); }

void AdsManager::ReplaceInterstitial() {
  // Clearing first makes IsAdmobInterstitialLoaded false until the next ad arrives. If that load
  // fails the member stays null, and the next reconnect requests one again.
  admobInterstitialAd = nullptr;
  LoadInterstitialAd();
}

void AdsManager::InitializeAdmobInterstitialAdOneTimeShow() {
  if (isAdsRemovedByReward || !HasUnit(admobInterstitialOneTimeShowId, "Interstitial")) return;
  if (admobInterstitialAdOneTimeShow || !isNetConnected) return;
  Request(OneTimeInterstitial, admobInterstitialOneTimeShowId);
}

void AdsManager::InitializeAdmobRewardedVideoAd() {
  // Unlike the interstitials, the video is loaded on an ad-free day too; ShowRewardedVideoAd is
  // what holds it back then.
  if (HasUnit(admobRewardedVideoId, "Rewarded Video") && isNetConnected) LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() { Request(Rewarded, admobRewardedVideoId); }

void AdsManager::ReplaceRewarded() {
  // The old ad stays in its member until a new one overwrites it, so this flag is what marks it as
  // used up.
  isLoadingAdmobRewarded = false;
  LoadRewardedAd();
}

void AdsManager::LoadAppOpenAd() {
  const FirebaseManager& remote = *FirebaseManager::Instance;
  // As this slot's replace function, the method runs again after each closing, so a remote flag
  // that has been switched off ends the chain of loads.
  if (isAdsRemovedByReward || !remote.isAdmob || !remote.IsAppOpenAd) return;
  log::Debug("Loading the app open ad.");
  Request(AppOpen, admobAppOpenId);
}

void AdsManager::DestroyAppOpenAd() {
  if (appOpenAd) appOpenAd->Destroy();
}

void AdsManager::OnAppStateChanged(AppState state) {
  const bool foreground = state == AppState::Foreground;
  log::Debug("App State changed to : {}", foreground ? "Foreground" : "Background");
  if (foreground) ShowAppOpenAd();
}

void AdsManager::ShowAppOpenAd() {
  if (!appOpenAd || !appOpenAd->CanShow()) return log::Error("App open ad is not ready yet.");
  log::Debug("Showing app open ad.");
  // Closing the ad makes OnFullScreenEvent request the next one for a later return to the
  // foreground.
  appOpenAd->Show();
}

}  // namespace fern
