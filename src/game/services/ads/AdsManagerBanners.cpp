/*
 * Creates, loads, shows and destroys Admob's banner and medium rectangle. A view is made at its
 * first load and reused by later loads until it is destroyed; the result arrives afterwards on the
 * main thread and sets the loaded flag. Showing needs a connection, no ad-free day and an existing
 * view, while hiding needs just the view.
 */
#include "engine/scene/Scene.h"
#include "game/services/OnMainThread.h"
#include "game/services/ads/AdsManager.h"
#include "game/shared/Scenes.h"

namespace fern {
namespace {

// The unit is a pointer to a settings member, not a copy, so a load reads the current id,
// including a test id written by UseTestUnits.
struct BannerKind {
  std::string_view name;
  BannerSize size;
  std::string AdSettings::*unit;
};

// By BannerType.
constexpr BannerKind BannerKinds[] = {
    {"Adaptive Banner", BannerSize::Adaptive, &AdSettings::admobAdaptiveBannerId},
    {"Smart Banner", BannerSize::Smart, &AdSettings::admobSmartBannerId},
    {"Normal Banner", BannerSize::Standard, &AdSettings::admobNormalBannerId},
};

void LogLoad(std::string_view handler, const std::string& error) {
  if (error.empty()) return log::Debug("{}Loaded event received... Banner Is Loaded...", handler);
  log::Info("{}FailedToLoad event received with message: {}", handler, error);
}

}  // namespace

void AdsManager::InitialzeAdmobBannerAd() {
  if (isAdsRemovedByReward) return;
  log::Debug("Initializing Admob Banner Ad...");
  LoadBannerAd();
}

void AdsManager::LoadBannerAd() {
  if (!MayShowAds()) return;
  log::Debug("Loading Admob Banner Ad...");
  if (!bannerAd) {
    // The enum value is the index, so a new banner type needs its row at the matching place in the
    // table.
    const BannerKind& kind = BannerKinds[static_cast<int>(selectedBannerType)];
    if (!HasUnit(this->*kind.unit, kind.name)) return;
    bannerAd = admob->CreateBanner(this->*kind.unit, kind.size, selectedBannerPosition);
  }
  bannerAd->Load(OnMainThread(Ref(this), &AdsManager::OnBannerLoaded));
}

void AdsManager::OnBannerLoaded(const std::string& error) {
  // A late success must not raise the flag once the view is gone: DestroyBanner takes the flag as
  // proof that bannerAd is not null.
  isBannerLoaded = bannerAd && error.empty();
  LogLoad("HandleOnBannerAd", error);
}

void AdsManager::ShowBanner() {
  if (MayShowAds() && bannerAd) bannerAd->SetVisible(true);
}

void AdsManager::HideBanner() {
  if (bannerAd) bannerAd->SetVisible(false);
}

void AdsManager::ChangeBannerPosition(AdPosition position) {
  // Kept for LoadBannerAd, which creates the next view at this position.
  selectedBannerPosition = position;
  if (bannerAd) bannerAd->SetPosition(position);
}

void AdsManager::DestroyBanner() {
  // Flag and pointer are cleared together, so a second call does nothing. A view whose load has
  // not succeeded stays, and the next load reuses it.
  if (std::exchange(isBannerLoaded, false)) std::exchange(bannerAd, nullptr)->Destroy();
}

void AdsManager::InitialzeAdmobMediumRectBannerAd() {
  // The unit is checked here because the load method below creates its view without looking at the
  // id.
  if (isAdsRemovedByReward || !HasUnit(admobMediumRectBannerId, "MediumRect Banner")) return;
  log::Debug("Initializing Admob MediumRect Banner Ad...");
  LoadAdmobMediumRectBannerAd();
}

void AdsManager::LoadAdmobMediumRectBannerAd() {
  if (!MayShowAds()) return;
  log::Debug("Loading Medium Rect Banner.");
  if (!mediumBannerAd) {
    mediumBannerAd = admob->CreateBanner(admobMediumRectBannerId, BannerSize::MediumRectangle,
                                         AdPosition::TopLeft);
  }
  // Hidden before it loads, or it would flash up until the callback arrives.
  mediumBannerAd->SetVisible(isMediumBannerShowing);
  mediumBannerAd->Load(OnMainThread(Ref(this), &AdsManager::OnMediumRectLoaded));
}

void AdsManager::OnMediumRectLoaded(const std::string& error) {
  isMediumBannerLoaded = mediumBannerAd && error.empty();
  LogLoad("HandleOnMediumRectBannerAd", error);
}

void AdsManager::ShowMediumRectBanner() {
  // The assignment sets the visibility and records it at once, so a reload of the same view can
  // restore it. Without a view the record stays unchanged.
  if (MayShowAds() && mediumBannerAd) mediumBannerAd->SetVisible(isMediumBannerShowing = true);
}

void AdsManager::HideMediumRectBanner() {
  if (mediumBannerAd) mediumBannerAd->SetVisible(isMediumBannerShowing = false);
}

void AdsManager::ShowMediumRectAds() {
  if (scene::ActiveName() != scenes::Menu) ShowMediumRectBanner();
}

void AdsManager::ChangeMediumRectBannerPosition(AdPosition position) {
  if (mediumBannerAd) mediumBannerAd->SetPosition(position);
}

void AdsManager::DestroyMediumRectBanner() {
  if (!std::exchange(isMediumBannerLoaded, false)) return;
  std::exchange(mediumBannerAd, nullptr)->Destroy();
  // The next view must start hidden until someone asks for it.
  isMediumBannerShowing = false;
}

}  // namespace fern
