// Upgrades and skins.
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "game/menu/Choices.h"
#include "game/menu/UIManager.h"
#include "game/selection/GunSelection.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

// Levels are bar fills from 0 to 1. A stat starts at 0.5 and is full after two steps: 0.75, then
// 1.
constexpr float FirstUpgradeLevel = 0.5F;
constexpr float UpgradeStep = 0.25F;

void ShowPrice(Object& button, int price) {
  button.Child(0).Get<Text>()->text = std::to_string(price);
}

}  // namespace

// The position is the upgrade number, which also sets the price and the order in which stats are
// offered. The words form part of the store keys, so changing one would lose the saved levels.
const std::array<GunSelection::Stat, GunSelection::StatCount> GunSelection::Stats{{
    {"Damage", &GunSelection::Damage},
    {"ReloadTime", &GunSelection::reloadTime},
    {"Range", &GunSelection::Range},
    {"FireRate", &GunSelection::FireRate},
    {"Accuracy", &GunSelection::accuracy},
    {"Zoom", &GunSelection::zoom},
}};

float GunSelection::UpgradeLevel(int gun, const Stat& stat) {
  return store::GetFloat(keys::GunStat(gun, stat.keyWord), FirstUpgradeLevel);
}

void GunSelection::ShowUpgradeScreen() {
  ShowUpgradeView(true);
  buyTextureBtn->SetActive(false);
  // Redraws the skins for sellectedGun, which may have changed since the screen was last open.
  GetUnLockTexture();
  UIManager::instace->UpgradeBtnClicked();
  ActiveUpgrade();
}

void GunSelection::ActiveUpgrade() { UpgradeSelectionBtnClicked(GetSelectedUpgrade()); }

// Finds the first stat that is not full, or StatCount when all are.
int GunSelection::GetSelectedUpgrade() const {
  int upgradeNo = 0;
  while (upgradeNo < StatCount && IsFull(upgradeNo)) ++upgradeNo;
  return upgradeNo;
}

void GunSelection::UpgradeSelectionBtnClicked(int upgradeNo) {
  // Must be set first, because UpgradePrice multiplies by it.
  selectedUpgradeNo = upgradeNo;
  ShowPrice(*upgradeBtnUpgradeScreen, UpgradePrice());
  choices::MarkOne(upgradeBtns, ChosenMark, upgradeNo);
  CheckIfGradeFull(upgradeNo);
  if (upgradeNo == StatCount - 1 && IsFull(upgradeNo)) log::Error("{}", upgradeNo);
}

void GunSelection::Upgrade() {
  // The range test comes before Pay, so no coins are taken once every stat is full.
  if (selectedUpgradeNo < StatCount && Pay(UpgradePrice())) {
    const Stat& stat = Stats.at(selectedUpgradeNo);
    store::SetFloat(keys::GunStat(sellectedGun, stat.keyWord),
                    UpgradeLevel(sellectedGun, stat) + UpgradeStep);
  }
  // Refills the bars from the store; the fullness test on the next line reads them.
  AsignGunInfo(sellectedGun);
  CheckIfGradeFull(selectedUpgradeNo);
}

void GunSelection::CheckIfGradeFull(int upgradeNo) {
  // The remainder turns StatCount, which means all full, into stat 0. That one is full too, so the
  // button is hidden without reading past the table.
  IsFull(upgradeNo % StatCount) ? DisAbleUpgradeBtn() : EnableUpgradeBtn();
}

int GunSelection::UpgradePrice() const {
  // Later stats cost more: with a base of 100, upgrade 0 costs 100 and upgrade 2 costs 300.
  return upgradePrices.at(sellectedGun - 1) * (selectedUpgradeNo + 1);
}

bool GunSelection::IsFull(int upgradeNo) const {
  return (this->*Stats.at(upgradeNo).bar)->FillAmount() >= 1;
}

// Makes skin 0 of every gun owned, so there is one to wear without buying.
void GunSelection::UnlockInatilaTextrues() {
  for (int gun = 1; gun < std::ssize(gunsSelBtns); ++gun)
    store::SetInt(keys::GunTexture(gun, 0), 1);
}

bool GunSelection::OwnsTexture(int textureNo) const {
  return store::GetInt(keys::GunTexture(sellectedGun, textureNo)) == 1;
}

void GunSelection::GetUnLockTexture() {
  GetSelectedTexture();
  for (int skin = 0; skin < texturesAmount; ++skin) {
    const auto& previews = OwnsTexture(skin) ? allGunsTextures : allGunsTexturesLocked;
    // Both preview lists hold five skins per gun in a row: skin 2 of gun 3 is entry 2 * 5 + 2 =
    // 12.
    TextureSelBtns[skin]->Get<Image>()->sprite =
        previews.at((sellectedGun - 1) * texturesAmount + skin);
  }
}

void GunSelection::GetSelectedTexture() {
  choices::MarkOne(TextureSelBtns, ChosenMark,
                   store::GetInt(keys::GunTextureSelected(sellectedGun)));
}

// An owned skin is put on at once. Any other is only remembered with its price, for the buy button
// to act on.
void GunSelection::OnTextureSlectionClicked(int textureNo) {
  if (OwnsTexture(textureNo)) {
    store::SetInt(keys::GunTextureSelected(sellectedGun), textureNo);
  } else {
    sellectedTexture = textureNo;
    ShowPrice(*buyTextureBtn, texturesPrices.at(textureNo));
  }
  buyTextureBtn->SetActive(!OwnsTexture(textureNo));
  GetUnLockTexture();
}

// Empty unless both the buy button and the upgrade scroll are active, since sellectedTexture keeps
// its last value after they are hidden.
std::optional<int> GunSelection::OfferedTexture() const {
  if (!buyTextureBtn || !buyTextureBtn->ActiveSelf() || !upgradeScroll->ActiveSelf()) return {};
  return sellectedTexture;
}

// Buying records ownership but does not put the skin on; that takes another click on it.
void GunSelection::BuyTextureBtnClicked() {
  if (!Pay(texturesPrices.at(sellectedTexture))) return;
  buyTextureBtn->SetActive(false);
  store::SetInt(keys::GunTexture(sellectedGun, sellectedTexture), 1);
  GetUnLockTexture();
  PurchasedTexture(sellectedTexture);
}

void GunSelection::PurchasedTexture(int _texture) {
  Object& button = *TextureSelBtns.at(_texture);
  button.Child(BoughtMark).SetActive(true);
  button.Get<Mask>()->SetEnabled(true);
}

}  // namespace fern
