/*
 * Runs the gun shop on saved state: ownership, the chosen gun and the coins are read from the
 * store whenever they are needed. Showing a gun leads either to the owned path, which selects and
 * saves it, or to an offer with its price. A purchase with coins or videos ends in the same grant,
 * which records ownership and shows the gun again, now as owned. The gun for sale is recognised by
 * its active model, so the model on show must match the offer on show.
 */
#include "game/selection/GunSelection.h"

#include <fmt/core.h>

#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "game/menu/Choices.h"
#include "game/menu/MenuManager.h"
#include "game/menu/UIManager.h"
#include "game/menu/VolumeControl.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/Rewards.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"

namespace fern {

using Shop = GunSelection;

// Ordered by gun number. CheckIfLocked takes the first entry's number as the lowest gun for sale,
// so a new offer must not be put in front of a lower one.
const std::array<Shop::Offer, GunCount - 2> Shop::Offers{{
    {3, &Shop::AK47Price, &Shop::Ak47},
    {4, &Shop::M4Price, &Shop::M4},
    {5, &Shop::SniperPrice, &Shop::Sniper},
    {6, &Shop::Sniper2Price, &Shop::Sniper2},
    {7, &Shop::Cqc11Price, &Shop::Cqc11},
    {8, &Shop::G36cPrice, &Shop::G36c},
    {9, &Shop::Hk416Price, &Shop::Hk416c},
    {10, &Shop::ScarPrice, &Shop::ScarL},
    {11, &Shop::M5Price, &Shop::M5},
    {12, &Shop::SMGPrice, &Shop::SmG3},
    {13, &Shop::ShotGunNewPrice, &Shop::SHot_new},
    {14, &Shop::Mp5NewPrice, &Shop::Mp5_new},
    {15, &Shop::Ak47NewPrice, &Shop::ak47_new},
    {16, &Shop::CQCNewPrice, &Shop::cqc_new},
    {17, &Shop::HK14PriceNew, &Shop::hk14_new},
    {18, &Shop::G36NewPrice, &Shop::g36_new},
}};

const std::array<Shop::Rating, Shop::StatCount> Shop::Ratings{{
    {&Shop::gun_damage, &Shop::damage_image},
    {&Shop::gun_firerate, &Shop::firerateimage},
    {&Shop::gun_accuracy, &Shop::accuracy_image},
    {&Shop::gun_reload, &Shop::reload_image},
    {&Shop::gun_zoom, &Shop::zoom_image},
    {&Shop::gun_range, &Shop::range_image},
}};

// A gun without a purchase key is owned from the start; any other needs a stored 1. Numbers
// outside the roster count as not owned, which lets OnStart catch a bad saved number.
bool GunSelection::IsOwned(int gun) {
  if (!IsGunNumber(gun)) return false;
  const std::string_view key = GunByNumber(gun).purchaseKey;
  return key.empty() || store::GetInt(key) == 1;
}

void GunSelection::OnCreate() {
  instant = this;
  // Ties finished videos of the GunUnlock kind to the unlock counter.
  rewards::PayWith(RewardAdType::GunUnlock, *this, &GunSelection::CountUnlockVideo);
}

// The saved gun is set up and checked before anything uses it, since both the list position and
// the final GunSelect read it. GunSelect comes last because CheckAllGuns leaves the shared buttons
// as the last gun tested needed them.
void GunSelection::OnStart() {
  AdCount = ADUnlockFactor;
  ShowVideosLeft();
  Audio = object.Get<AudioSource>();
  if (store::GetInt(keys::PlayCount) == 0) PrepareFirstVisit();
  // A damaged save may name a gun that does not exist or was never bought.
  if (!IsOwned(store::GetInt(keys::G))) store::SetInt(keys::G, Mp5Number);
  CheckAllGuns();
  UnlockInatilaTextrues();
  GunScrollInatial();
  AsignCoinsFromUI();
  GunSelect(store::GetInt(keys::G));
}

void GunSelection::PrepareFirstVisit() {
  store::SetInt(keys::G, Mp5Number);
  store::SetInt(keys::rateus, 0);
  store::SetInt(keys::PlayCount, 1);
  for (int i = 0; i < std::ssize(gunsSelBtns); ++i) store::SetInt(keys::GunTextureSelected(i), 0);
}

// Shows any gun, but saves only an owned one as the choice. Looking at a gun for sale therefore
// leaves the saved gun as it was. A rating of 70 fills its bar to (70 + 0.02) / 100 = 0.7002.
void GunSelection::GunSelect(int Gun) {
  if (!IsGunNumber(Gun)) return;
  for (const Rating& rating : Ratings) {
    (this->*rating.bar)->SetFillAmount(((this->*rating.values)[Gun - 1] + 0.02F) / 100);
  }
  ShowGunInfoMinScreen();
  MenuManager::Forbidden = false;
  LockOf(Gun).SetActive(!IsOwned(Gun));
  if (!IsOwned(Gun)) {
    // The result is used without a check for the end, so every gun that has a purchase key needs
    // an entry in Offers.
    ShowOffer(*std::ranges::find(Offers, Gun, &Offer::number));
    return;
  }
  AsignGunInfo(Gun);
  store::SetString(keys::GUN, GunByNumber(Gun).name);
  store::SetInt(keys::G, Gun);
}

void GunSelection::ShowOffer(const Offer& offer) {
  // The two-argument form leaves sellectedGun alone, so upgrades and skins still belong to the
  // last owned gun.
  AsignGunInfo(offer.number, false);
  BuyButtonCash->text = std::to_string(this->*offer.price);
  VideoButton->SetActive(GunByNumber(offer.number).unlocksByVideo);
  upgradeBtn->SetActive(false);
  ShowBuyButton();
}

void GunSelection::ShowBuyButton() {
  BuyButton->SetActive(true);
  SelectButtton->SetActive(false);
  gotoSurvivalButton->SetActive(false);
}

// Exactly one of the two go-on buttons shows, depending on whether the shop was entered for
// survival.
void GunSelection::ShowOwnedButtons() {
  BuyButton->SetActive(false);
  VideoButton->SetActive(false);
  SelectButtton->SetActive(!UIManager::instace->isSurvival);
  gotoSurvivalButton->SetActive(UIManager::instace->isSurvival);
}

void GunSelection::AsignGunInfo(int gunNo) {
  upgradeBtn->SetActive(true);
  GetSelectedGun(gunNo);
  ShowOwnedButtons();
  sellectedGun = gunNo;
  AsignGunInfo(gunNo, false);
}

void GunSelection::AsignGunInfo(int gunNo, bool /*locked*/) {
  // IsFull reads these bars instead of the store, so they have to be refilled after an upgrade
  // before fullness is tested.
  for (const Stat& stat : Stats) (this->*stat.bar)->SetFillAmount(UpgradeLevel(gunNo, stat));
  ShowGunModel(gunNo);
}

void GunSelection::ShowGunModel(int gunNo) {
  nameTxt->text = gunsSelBtns.at(gunNo - 1)->name;
  gunDesTxt->text = gunDescription.at(gunNo);
  // OfferOnShow later finds the gun for sale by which model is active, so this line also decides
  // what the buy button buys.
  choices::ShowOne(gunsModelInSeq, gunNo - 1);
}

void GunSelection::GetSelectedGun(int gun) { choices::MarkOne(gunsSelBtns, ChosenMark, gun - 1); }

void GunSelection::CheckAllGuns() {
  // The button list has one entry more than there are guns, so stopping before its size ends at
  // the last gun.
  for (int gun = 1; gun < std::ssize(gunsSelBtns); ++gun) CheckIfLocked(gun);
}

// It also sets the shared buttons, so a GunSelect has to follow for the gun on show.
void GunSelection::CheckIfLocked(int gunNo) {
  if (gunNo < Offers.front().number || gunNo > GunCount) return;
  LockOf(gunNo).SetActive(!IsOwned(gunNo));
  if (IsOwned(gunNo)) {
    ShowOwnedButtons();
  } else if (gunNo <= 5) {
    ShowBuyButton();
  }
}

void GunSelection::ShowGunInfoMinScreen() {
  ShowUpgradeView(false);
  if (!UIManager::instace->isSurvival) UIManager::instace->UpgradeCrossed();
}

void GunSelection::ShowUpgradeView(bool upgrading) {
  upgradeScreen->SetActive(upgrading);
  upgradeScroll->SetActive(upgrading);
  gunInfoMinScreen->SetActive(!upgrading);
  gunsScroll->SetActive(!upgrading);
}

void GunSelection::GunScrollInatial() {
  // Moves the list so that the saved gun's button comes into place: gun 4 gives 100 * 3 = 300.
  gunsScroll->Child(0).Child(0).SetLocalPosition({0, ListPitch * (store::GetInt(keys::G) - 1), 0});
}

void GunSelection::AsignCoinsFromUI() {
  GUIText->text = std::to_string(store::GetInt(keys::TotalCash));
  if (GUIText2) GUIText2->text = std::to_string(store::GetInt(keys::Diamonds));
}

void GunSelection::WeaponScrolButton(std::string_view Button) {
  choices::Step(*WeaponScrol, Button, 0.293F);
}

void GunSelection::GoForHunt() { scene::Load(scenes::Jungle); }

// Searches for the offer whose model is active in the scene. The result is null when no such model
// shows or when its gun is already owned, so callers cannot sell a gun twice.
const GunSelection::Offer* GunSelection::OfferOnShow() const {
  const auto found = std::ranges::find_if(
      Offers, [this](const Offer& offer) { return (this->*offer.model)->ActiveInHierarchy(); });
  return found != Offers.end() && !IsOwned(found->number) ? &*found : nullptr;
}

// A balance equal to the price is enough. A refused payment takes nothing, and the balance text is
// refreshed in both cases.
bool GunSelection::Pay(int price) {
  const bool affordable = store::GetInt(keys::TotalCash) >= price;
  if (affordable) store::AddInt(keys::TotalCash, -price);
  AsignCoinsFromUI();
  return affordable;
}

void GunSelection::BuyButtonfn() {
  PlayClick(*this);
  const Offer* offer = OfferOnShow();
  if (!offer) {
    AsignCoinsFromUI();
  } else if (Pay(this->*offer->price)) {
    Grant(offer->number);
  } else {
    NotEnoughCash->SetActive(true);
  }
}

void GunSelection::Grant(int gun) {
  Purchased(gun);
  // The key must be stored before GunSelect, which would otherwise find the gun unowned and show
  // the offer again instead of selecting it.
  store::SetInt(GunByNumber(gun).purchaseKey, 1);
  GunSelect(gun);
}

void GunSelection::Purchased(int gunNo) {
  LockOf(gunNo).SetActive(true);
  gunsSelBtns.at(gunNo - 1)->Get<Mask>()->SetEnabled(true);
}

void GunSelection::ShowRewardedVideoUnlock() {
  if (!AdsManager::Instance) return;
  AdsManager::Instance->ShowRewardedVideoAd(RewardedAdnetwork::AdmobRewardedVideo);
}

// With ADUnlockFactor at 2, the first video leaves 1 to watch and the second brings the count to 0
// and unlocks.
void GunSelection::CountUnlockVideo() {
  --AdCount;
  ShowVideosLeft();
  if (AdCount <= 0) ShowRewardedVideoUnlockCalback();
}

void GunSelection::ShowRewardedVideoUnlockCalback() {
  // The count restarts before the offer is looked up, so it is reset even when the gun on show
  // cannot be unlocked by video.
  AdCount = ADUnlockFactor;
  ShowVideosLeft();
  const Offer* offer = OfferOnShow();
  if (offer && GunByNumber(offer->number).unlocksByVideo) Grant(offer->number);
}

void GunSelection::ShowVideosLeft() {
  AdCounter->text = fmt::format("Watch {} Video ad to Unlock Weapon", AdCount);
}

}  // namespace fern
