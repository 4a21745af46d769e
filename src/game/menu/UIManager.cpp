/*
 * Takes the menu from entry to level choice. Creation settles the stored creature and reopens the
 * level screen of the mode just played, start fills in coins and experience, and the frame step
 * moves the guns and fills the loading bar. Screens change through ShowAScreen, which matches
 * object names and switches the cross buttons along with them. The static mode flags outlive the
 * component: ShowLevelsBack records Mode, RememberMode turns it into flags, and ReturnToMode reads
 * them at the next creation.
 */
#include "game/menu/UIManager.h"

#include "engine/os/Os.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/levelflow/LoadingRoutine.h"
#include "game/menu/Choices.h"
#include "game/menu/MenuManager.h"
#include "game/menu/SliderMenu.h"
#include "game/menu/VolumeControl.h"
#include "game/selection/AnimalSelection.h"
#include "game/selection/LevelSelection.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/Rewards.h"
#include "game/services/online/FirebaseHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "game/services/xpmanager.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

void ShowTopBanner() {
  AdsManager::Instance->ChangeBannerPosition(AdPosition::Top);
  AdsManager::Instance->ShowBanner();
}

}  // namespace

void UIManager::OnCreate() {
  if (!store::Has(keys::ShowAD)) store::SetInt(keys::ShowAD, 1);
  // A damaged save must still lead to a level that can be played.
  store::SetString(keys::Animal, CreatureRoster[choices::Creature()].key);
  instace = this;
  rewards::PayWith(RewardAdType::FixedCoins, *this, &UIManager::GiveCoins);
  totalXP = std::max(store::GetInt(keys::TotalXP), 0);
  ReturnToMode();
  ShowTopBanner();
  AdsManager::Instance->HideMediumRectBanner();
  FirebaseCrashlytics::MarkStart("MainMenu");
}

// Reopening one mode clears every flag, so only the first that is set counts.
void UIManager::ReturnToMode() {
  if (survivalmode) {
    SurvivalBtnClicked();
    ReopenLevels();
  } else if (archerymode) {
    archeryBG->object.SetActive(true);
    ArcheryModeBtnClicked();
    ReopenLevels();
  } else if (freemode) {
    NextFromGunSelection();
    ReopenLevels();
    EventLog("MainPanel");
  }
}

void UIManager::ReopenLevels() {
  object.Get<MenuManager>()->CurrentLevelsScreen();
  object.Get<LevelSelection>()->IfUnLockedCommon();
}

void UIManager::RememberMode() {
  freemode = Mode == Hunting;
  survivalmode = Mode == Survival;
  archerymode = Mode == Archery;
}

void UIManager::OnStart() {
  time::SetScale(1);
  ShowWallet();
  ShowExperience();
  // Switched off before ModeSlectionButtonClicked runs below, which may switch it on again.
  ZoomDinoSlides->SetActive(false);
  desireZoomOuPos = allGunsParent->Position();
  desireZoomInPos = desireZoomOuPos + Vec3(0, -3, -4);
  ModeSlectionButtonClicked(0);
  if (!FirebaseManager::Instance->OffMenuAds && !AdsManager::isAdsRemovedByReward) ShowTopBanner();
}

void UIManager::ShowWallet() {
  const int cash = store::GetInt(keys::TotalCash);
  GoldCoins->text = std::to_string(cash);
  // The silver total restarts from the coins each time, so the random extra does not pile up: 500
  // coins give 500 plus one draw, whatever was stored before.
  store::SetInt(keys::TotalSilver, cash);
  SilverText->text = std::to_string(store::AddInt(keys::TotalSilver, Random().Int(100, 300)));
}

void UIManager::ShowExperience() {
  const auto& thresholds = xpmanager::instance->xpLevels;
  // Counts the thresholds at or below totalXP, so reaching one exactly counts as passing it; the
  // list must be in ascending order. With thresholds 100 and 250, 99 XP passes none, 100 passes
  // one and 300 passes both.
  const auto passed =
      static_cast<int>(std::ranges::upper_bound(thresholds, totalXP) - thresholds.begin());
  const bool atTop = passed == std::ssize(thresholds);
  // Past the last threshold the goal stays at that threshold and the bar is full. At least one
  // threshold is needed, because at() throws on an empty list.
  const int goal = thresholds.at(atTop ? passed - 1 : passed);
  const int earned = atTop ? goal : totalXP - (passed > 0 ? thresholds[passed - 1] : 0);
  currentLevel = std::max(passed, 1);
  xpBar->SetRange(0, static_cast<float>(goal));
  xpBar->SetValue(static_cast<float>(earned));
  xpCountText->text = fmt::format("{}/{}", earned, goal);
  currentLevelText->text = fmt::format("Lvl {}", passed + 1);
  if (passed > 0) store::SetInt(keys::XpCurrent, passed);
}

void UIManager::OnFrame() {
  const Object& creatures = *AllScreens.at(CreaturesPlace);
  // Reset_ZoomIn may set this from another screen; clearing it each frame keeps the slides still
  // unless the creature screen is switched on.
  if (!creatures.ActiveSelf()) SliderMenu::animatable = false;
  animalModelsParent->SetActive(creatures.ActiveInHierarchy());
  MoveGuns();
  if (loadingBar->object.ActiveInHierarchy()) FillLoadingBar(*loadingBar);
}

void UIManager::ShowAScreen(std::string_view screenName) {
  PlayClick(*this);
  for (size_t i = 0; i < AllScreens.size(); ++i) {
    Object& screen = *AllScreens[i];
    // The mode screen's cross button sits at ModesPlace whatever the screen's own place; the other
    // screens share their place with their button.
    crossBtns.at(screen.name == screens::Modes ? size_t{ModesPlace} : i)
        ->SetActive(screen.name == screenName);
    screen.SetActive(screen.name == screenName);
  }
  if (screenName == screens::Modes || screenName == screens::Creatures) {
    ArcheryLock = SurvivalLock = false;
    gunModelsParent->SetActive(false);
  }
  if (screenName == screens::Creatures) {
    isSurvival = false;
    CenterChosenCard();
  }
  // The level screen leaves the gun models as they are, so NextFromGunSelection hides them itself.
  if (screenName == screens::Guns) gunModelsParent->SetActive(true);
}

void UIManager::Show_UserInfoScreen() {
  ShowAScreen(screens::Profile);
  PlayClick(*this);
}

void UIManager::exitGame() { os::Quit(); }

void UIManager::NextFromGunSelection() {
  PlayClick(*this);
  freeBG->object.SetActive(true);
  gunModelsParent->SetActive(false);
  freemode = true;
  ShowAScreen(screens::Levels);
  FindFirst<AnimalSelection>()->SelectAnimal(store::GetString(keys::Animal));
  ShowLevelsBack(Hunting);
  EventLog("Level_Selection_Screen");
}

void UIManager::SurvivalBtnClicked() {
  // ShowAScreen clears the locks just for the mode and creature screens, so the lock set here
  // survives the switch to the levels.
  isSurvival = SurvivalLock = survivalmode = true;
  PlayClick(*this);
  ShowAScreen(screens::Levels);
  ShowSurvival();
  ShowLevelsBack(Survival);
  gunSelectionCrossBtns.at(SurvivalView)->SetActive(false);
  object.Get<LevelSelection>()->SurvivalLevelSelection();
}

void UIManager::ArcheryModeBtnClicked() {
  isSurvival = false;
  ArcheryLock = archerymode = true;
  PlayClick(*this);
  ShowLevelsBG();
  ShowAScreen(screens::Levels);
  ShowLevelsBack(Archery);
  object.Get<LevelSelection>()->ArcheryLevelSelection();
}

void UIManager::ShowLevelsBack(PlayMode mode) {
  choices::ShowOne(levelSelectionCrossBtns, mode == Hunting ? 0 : 1);
  Mode = mode;
}

void UIManager::ShowSurvival() { choices::ShowOne(levelForwardBG, 0); }

void UIManager::ShowLevelsBG() { choices::ShowOne(levelForwardBG, 1); }

}  // namespace fern
