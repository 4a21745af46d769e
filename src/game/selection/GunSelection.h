#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shared/GunRoster.h"

namespace fern {

// The gun shop. Showing an owned gun selects it; the others are bought with coins or videos. Owned
// guns take upgrades and skins.
class GunSelection : public Component {
 public:
  static constexpr int StatCount = 6;
  static constexpr int texturesAmount = 5;
  // Children of a gun's button, and of a stat's or a skin's.
  static constexpr int ChosenMark = 0;
  static constexpr int BoughtMark = 1;
  static constexpr int LockOverlay = 3;
  // From one button of the list to the next.
  static constexpr float ListPitch = 100;

  // Entry g - 1 is for gun g.
  template <class T>
  using PerGun = std::array<T, GunCount>;

  // A gun that is for sale.
  struct Offer {
    int number;
    int GunSelection::*price;
    Ref<Object> GunSelection::*model;
  };
  static const std::array<Offer, GunCount - 2> Offers;

  // One of a gun's fixed figures, out of 100.
  struct Rating {
    PerGun<int> GunSelection::*values;
    Ref<Image> GunSelection::*bar;
  };
  static const std::array<Rating, StatCount> Ratings;

  // By upgrade number.
  struct Stat {
    std::string_view keyWord;
    Ref<Image> GunSelection::*bar;
  };
  static const std::array<Stat, StatCount> Stats;

  static inline Ref<GunSelection> instant;

  static bool IsOwned(int gun);

  // A button's name is shown as its gun's. There is one entry more than there are guns.
  std::vector<Ref<Object>> gunsSelBtns;
  PerGun<Ref<Object>> gunsModelInSeq;
  // Entry g is for gun g.
  std::array<std::string, GunCount + 1> gunDescription;
  Ref<Text> nameTxt, gunDesTxt;
  PerGun<int> gun_damage{}, gun_firerate{}, gun_accuracy{}, gun_reload{}, gun_zoom{}, gun_range{};
  Ref<Image> damage_image, firerateimage, accuracy_image, reload_image, zoom_image, range_image;

  int AK47Price = 0, M4Price = 0, SniperPrice = 0, Sniper2Price = 0, Cqc11Price = 0, G36cPrice = 0,
      Hk416Price = 0, ScarPrice = 0, M5Price = 0, SMGPrice = 0, ShotGunNewPrice = 0,
      Mp5NewPrice = 0, Ak47NewPrice = 0, CQCNewPrice = 0, HK14PriceNew = 0, G36NewPrice = 0;
  Ref<Object> Ak47, M4, Sniper, Sniper2, Cqc11, G36c, Hk416c, ScarL, M5, SmG3, SHot_new, Mp5_new,
      ak47_new, cqc_new, hk14_new, g36_new;

  Ref<Object> BuyButton, VideoButton, SelectButtton, gotoSurvivalButton, upgradeBtn, NotEnoughCash;
  Ref<Object> upgradeScreen, gunInfoMinScreen, upgradeScroll, gunsScroll;
  Ref<Text> BuyButtonCash, GUIText, GUIText2;
  Ref<Scrollbar> WeaponScrol;
  AudioClip GunSway;
  Ref<AudioSource> Audio;

  // Videos for one unlock, and how many of them are left, whichever guns they are watched for.
  int ADUnlockFactor = 2;
  int AdCount = 0;
  Ref<Text> AdCounter;

  Ref<Image> Damage, reloadTime, Range, FireRate, accuracy, zoom;
  PerGun<int> upgradePrices{};
  std::array<Ref<Object>, StatCount> upgradeBtns;
  // Child 0 of this and of `buyTextureBtn` shows the price.
  Ref<Object> upgradeBtnUpgradeScreen;
  // `StatCount` once every stat is full.
  int selectedUpgradeNo = 0;

  // Entry (g - 1) * 5 + t is for skin t of gun g.
  std::vector<Sprite> allGunsTextures, allGunsTexturesLocked;
  std::array<Ref<Object>, texturesAmount> TextureSelBtns;
  std::array<int, texturesAmount> texturesPrices{};
  Ref<Object> buyTextureBtn;

  void GunSelect(int Gun);
  void BuyButtonfn();
  void ShowRewardedVideoUnlock();
  // Counts a finished video, and unlocks the gun on show with the last.
  void CountUnlockVideo();
  void ShowRewardedVideoUnlockCalback();

  void CheckAllGuns();
  void CheckIfLocked(int gunNo);
  void AsignGunInfo(int gunNo);
  void AsignGunInfo(int gunNo, bool locked);
  void ShowGunModel(int gunNo);
  void GetSelectedGun(int gun);
  void Purchased(int gunNo);
  void ShowGunInfoMinScreen();
  void GunScrollInatial();
  void AsignCoinsFromUI();
  void WeaponScrolButton(std::string_view Button);
  void GunSwaySound() { Audio->PlayOneShot(GunSway); }
  void HideNotEnoughCoins() { NotEnoughCash->SetActive(false); }
  void GoForHunt();

  void ShortGDes(int gunNo) { AsignGunInfo(gunNo); }
  void MPDes(int gunNo) { AsignGunInfo(gunNo); }
  void AK47Des(int gunNo) { AsignGunInfo(gunNo); }
  void M4Des(int gunNo) { AsignGunInfo(gunNo); }
  void SniperDes(int gunNo) { AsignGunInfo(gunNo); }
  void Sniper2Des(int gunNo) { AsignGunInfo(gunNo); }
  void Cqc11Des(int gunNo) { AsignGunInfo(gunNo); }
  void G36cDes(int gunNo) { AsignGunInfo(gunNo); }
  void Hk416Des(int gunNo) { AsignGunInfo(gunNo); }
  void ScarDes(int gunNo) { AsignGunInfo(gunNo); }
  void M5Des(int gunNo) { AsignGunInfo(gunNo); }
  void SmgDes(int gunNo) { AsignGunInfo(gunNo); }
  void Shot_NewDes(int gunNo) { AsignGunInfo(gunNo); }
  void Mp5_NewDes(int gunNo) { AsignGunInfo(gunNo); }
  void Ak47_NewDes(int gunNo) { AsignGunInfo(gunNo); }
  void CQC_NewDes(int gunNo) { AsignGunInfo(gunNo); }
  void HK14_NewDes(int gunNo) { AsignGunInfo(gunNo); }
  void G36_NewDes(int gunNo) { AsignGunInfo(gunNo); }
  void M1911Des(int gunNo) { AsignGunInfo(gunNo); }
  void BowDes(int gunNo) { AsignGunInfo(gunNo); }

  // Upgrades and skins work on the last owned gun shown.
  void ShowUpgradeScreen();
  void ActiveUpgrade();
  int GetSelectedUpgrade() const;
  void UpgradeSelectionBtnClicked(int upgradeNo);
  void Upgrade();
  void CheckIfGradeFull(int upgradeNo);
  void EnableUpgradeBtn() { upgradeBtnUpgradeScreen->SetActive(true); }
  void DisAbleUpgradeBtn() { upgradeBtnUpgradeScreen->SetActive(false); }

  void OnTextureSlectionClicked(int textureNo);
  void BuyTextureBtnClicked();
  // The skin that the buy button would buy, while it shows.
  std::optional<int> OfferedTexture() const;
  void GetUnLockTexture();
  void GetSelectedTexture();
  void PurchasedTexture(int _texture);
  void UnlockInatilaTextrues();
  // Hooks for scenes to bind; they have no effect.
  void TextureSelectedBtn(int /*textureNo*/) {}
  void ClickOnWeaponsFunctions(int /*func*/) {}

  void OnCreate() override;
  void OnStart() override;

 private:
  void PrepareFirstVisit();
  void ShowOwnedButtons();
  void ShowBuyButton();
  void ShowOffer(const Offer& offer);
  void ShowUpgradeView(bool upgrading);
  void ShowVideosLeft();
  // Takes the coins if there are enough, and shows the balance.
  bool Pay(int price);
  void Grant(int gun);
  // Null while the gun on show is owned.
  const Offer* OfferOnShow() const;
  Object& LockOf(int gun) const { return gunsSelBtns.at(gun - 1)->Child(LockOverlay); }
  static float UpgradeLevel(int gun, const Stat& stat);
  int UpgradePrice() const;
  bool IsFull(int upgradeNo) const;
  bool OwnsTexture(int textureNo) const;

  int sellectedGun = 1;
  int sellectedTexture = 0;
};

}  // namespace fern
