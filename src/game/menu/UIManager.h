#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace fern {

// The object names by which the menu's screens are shown.
namespace screens {
inline constexpr std::string_view Main = "Menu";
inline constexpr std::string_view Modes = "EnvironmentSelection";
inline constexpr std::string_view Creatures = "ModeSlelection";
inline constexpr std::string_view Guns = "GunSlelction";
inline constexpr std::string_view Levels = "LevellSelection";
inline constexpr std::string_view Profile = "UserInfoScreen";
inline constexpr std::string_view CoinOffer = "CoinOffer";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Exit = "Exit";
}  // namespace screens

// Switches the menu's screens, shows coins and experience, and reopens the mode just played.
// Its creation uses the other components of its object, so it is added after them.
class UIManager : public Component {
 public:
  // Places in `AllScreens` and `crossBtns`.
  enum ScreenPlace { CreaturesPlace = 1, GunsPlace = 2, CoinOfferPlace = 5, ModesPlace = 7 };
  // Places in `gunSelectionCrossBtns`.
  enum GunView { ZoomedView, NormalView, UpgradeView, SurvivalView };
  enum PlayMode { Hunting, Survival, Archery };

  static constexpr int VideoCoins = 400;

  static inline Ref<UIManager> instace;
  // The mode whose level screen opens when the menu is next entered.
  static inline bool freemode = false;
  static inline bool survivalmode = false;
  static inline bool archerymode = false;
  // The level screen to open is the survival or the archery one, not a creature's.
  static inline bool SurvivalLock = false;
  static inline bool ArcheryLock = false;

  std::vector<Ref<Object>> AllScreens;
  std::vector<Ref<Object>> crossBtns;
  // [0] for hunting, [1] for the other modes.
  std::vector<Ref<Object>> levelSelectionCrossBtns;
  // [0] normally, [1] while a card is enlarged.
  std::vector<Ref<Object>> modeSelectionCrossBtns;
  std::vector<Ref<Object>> gunSelectionCrossBtns;
  // [0] survival, [1] archery.
  std::vector<Ref<Object>> levelForwardBG;
  Ref<Image> freeBG, archeryBG;
  Ref<Object> EnvSelectionCrossBtn;

  // The creature cards: child 0 is a card's shine and child 1 its mark.
  std::vector<Ref<Object>> modeSlelctionButtons;
  Ref<ScrollView> MyScrollRect;
  Ref<Object> ZoomDinoSlides, zoomInScreen;
  int activeBtn = 0;

  Ref<Object> gunModelsParent, animalModelsParent, allGunsParent;
  Ref<Object> GunNormalScreen, GunZoomedScreen;
  bool zoomIn = false;
  bool zoomOut = false;
  Vec3 desireZoomInPos, desireZoomOuPos;
  float lerpZoomInOutSpeed = 10;

  Ref<Text> GoldCoins, SilverText, currentLevelText, xpCountText;
  Ref<Slider> xpBar;
  int currentLevel = 1;
  int totalXP = 0;

  Ref<Image> loadingBar;
  Ref<Object> noInternetPanel, noAdAvailablePanel, rewardCoinsPanel, Thankyoupanel;

  // The gun screen was opened from the survival levels.
  bool isSurvival = false;
  PlayMode Mode = Hunting;

  // A name that no screen has hides them all.
  void ShowAScreen(std::string_view screenName);
  void Show_UserInfoScreen();
  void EnvBtnClicked() { EnvSelectionCrossBtn->SetActive(true); }
  void exitGame();

  // Each opens its mode's level screen.
  void NextFromGunSelection();
  void SurvivalBtnClicked();
  void ArcheryModeBtnClicked();
  void ShowSurvival();
  void ShowLevelsBG();
  // Locking the levels uses up the mode's flag; starting a level sets it again with this.
  void RememberMode();

  void ModeSlectionButtonClicked(int modeNo);
  void ZoomDInoDetail(int modeNo);
  void crossBtnClicked();
  void EnableShine();
  void Reset_ZoomIn();
  void MakeActive(int modeNo);

  void NextInDinoScreen();
  void ShowGunSelectionOnSurvival();
  void GunZoomedIn() { ZoomGun(true); }
  void GunZoomedOut() { ZoomGun(false); }
  void UpgradeBtnClicked() { ShowUpgradeCross(true); }
  void UpgradeCrossed() { ShowUpgradeCross(false); }

  void GiveCoins();
  void ShowRewardedVideo();
  void showHalvixElseInterAd();
  void showAdmobIntersitialAd();
  void ShowInterstitial();
  void ShowRect(bool show);
  void CheckInternet();

  void EventLog(const std::string& Event);
  void OpenURL(const std::string& url);
  void rateus();
  void rateVorsk();
  void ratepellwick();
  void rateTamblor();
  void GetTime();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ReturnToMode();
  void ReopenLevels();
  void ShowLevelsBack(PlayMode mode);
  void ShowWallet();
  void ShowExperience();
  void CenterChosenCard();
  void ZoomGun(bool in);
  void MoveGuns();
  void ShowUpgradeCross(bool upgrading);
  void ShowChosenGun();
};

}  // namespace fern
