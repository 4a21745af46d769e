/*
 * Drives the level screens of all creatures, archery and survival through one table of member
 * pointers, so the same code locks, marks and describes each of them. Saved progress decides which
 * buttons open, and the highest open level becomes the choice in Levelno. Clicks replace that
 * choice, the objective texts follow it, and loading a scene starts from the menu's loading panel.
 * Locking runs only for a mode whose return flag is set, and it has to come before the button
 * faces are drawn, because those are read from the lock objects.
 */
#include "game/selection/LevelSelection.h"

#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/levelflow/LevelTables.h"
#include "game/menu/MenuManager.h"
#include "game/menu/UIManager.h"
#include "game/menu/VolumeControl.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/ads/AdsManager.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

using L = LevelSelection;

// Each screen must keep this nesting of three first children; the level buttons are the children
// of the result.
Object& ContentOf(Ref<Object> screen) { return screen->Child(0).Child(0).Child(0); }

// For levels 2 and up. The creatures' keys are tested one by one, so there can be gaps.
bool IsOpen(int family, int level) {
  // Archery opens by experience and survival by player level, so their open levels have no gaps: a
  // value of 5 opens levels 2 to 5.
  if (family == L::ArcheryFamily) return store::GetInt(keys::Xp) >= level;
  if (family == L::SurvivalFamily) return store::GetInt(keys::PlayerLevel) >= level;
  return store::GetInt(keys::LevelUnlock(CreatureRoster[family].levelKeyPrefix, level)) == 1;
}

void StoreForScreen(int level) {
  // The key is built from the screen's name, so renaming a screen object would cut it off from its
  // saved level.
  store::SetInt(keys::ScreenLevel(MenuManager::instance->CurrentLevelsSelectionScreen->name),
                level);
}

void ShowInterstitial() {
  AdsManager::Instance->ShowInterstitialAd(InterstitialAdnetwork::AdmobInterstitial);
}

}  // namespace

// clang-format off
const std::array<L::Family, CreatureCount + 2> L::Families{{
  {&L::ZebraLevels, &L::ZebraLevel, &L::ZebraLock, &L::zebraObj, &L::FreeDinoSpawnCount, "Raptors"},
  {&L::BoarLevels, &L::BoarLevel, &L::BoarLock, &L::boarObj, &L::FreeDinoSpawnCount, "Anky"},
  {&L::BearLevels, &L::BearLevel, &L::BearLock, &L::bearObj, &L::FreeDinoSpawnCount, "Ortho"},
  {&L::StagLevels, &L::StagLevel, &L::StagLock, &L::stagObj, &L::FreeDinoSpawnCount, "Trex"},
  {&L::Loinlevels, &L::LionLevel, &L::LionLock, &L::lionObj, &L::FreeDinoSpawnCount, "Tric"},
  {&L::Rhionolevls, &L::RhinoLevel, &L::RhinoLock, &L::rhinoObj, &L::FreeDinoSpawnCount, "Ovi"},
  {&L::Tiranosaurus, &L::ElephantLevel, &L::ElephantLock, &L::elephantObj, &L::FreeDinoSpawnCount,
   "Dilo"},
  {&L::Velociraptor, &L::WolfLevel, &L::WolfLock, &L::wolfObj, &L::FreeDinoSpawnCount, "Velo"},
  {&L::ArcheryLevel, &L::ArcheryLevels, &L::ArcheryLock, &L::archObj, &L::archerylEnemiesCount,
   "Monsters"},
  {&L::SurvivalLevel, &L::SurvivalLevels, &L::SurvivalLock, &L::survivalObj,
   &L::survivalEnemiesCount, "Dinosaurs"},
}};
// clang-format on

void LevelSelection::OnStart() {
  // Fills the objective texts at once instead of leaving them until the first physics step.
  OnPhysicsStep();
  enabledObject = MenuManager::instance->CurrentLevelsSelectionScreen;
  LevelLocking();
  FillClearedBars();
}

// Rewriting the texts on every step lets them follow Levelno without each method that changes it
// having to refresh them.
void LevelSelection::OnPhysicsStep() {
  ChangeDesc();
  ChangeDescSur();
}

void LevelSelection::ShowFamily(int family) {
  const Ref<Object> shown = this->*Families.at(family).screen;
  MenuManager::instance->CurrentLevelsSelectionScreen = shown;
  for (const Family& each : Families) (this->*each.screen)->SetActive(this->*each.screen == shown);
}

void LevelSelection::LevelLocking() {
  // Reading and clearing the flag together makes each return from a hunt lock its screen once.
  // Later calls leave the player's choice alone.
  if (std::exchange(UIManager::freemode, false)) {
    if (const auto creature = CreatureIndex(store::GetString(keys::Animal))) Lock(*creature);
  }
  if (std::exchange(UIManager::archerymode, false)) {
    log::Debug("LevelLocked");
    Lock(ArcheryFamily);
    // Lock has just set Levelno to the highest open archery level, so that is what gets saved.
    store::SetInt(keys::ArcherSelectLevel, Levelno);
  }
  if (std::exchange(UIManager::survivalmode, false)) Lock(SurvivalFamily);
}

// Level 1 has no lock and is the fallback choice. Levelno ends as the highest open level, even if
// lower ones are closed.
void LevelSelection::Lock(int family) {
  Levelno = 1;
  for (int level = 2; level <= scenes::LevelCount; ++level) {
    const bool open = IsOpen(family, level);
    // Buttons start at level 1 and locks at level 2, so level 5 uses button 4 and lock 3.
    Object& button = *(this->*Families[family].buttons).at(level - 1);
    button.Get<Button>()->interactable = open;
    (this->*Families[family].locks).at(level - 2)->SetActive(!open);
    if (!open) continue;
    button.SetActive(true);
    Levelno = level;
  }
}

void LevelSelection::IfUnLockedCommon() {
  for (const Ref<Object>& screen : allLevels) {
    if (!screen->ActiveInHierarchy()) continue;
    enabledObject = screen;
    LevelLocking();
    const Object& content = ContentOf(screen);
    // Starts at 1 because the first level is never locked and needs no change of face.
    for (int i = 1; i < content.ChildCount(); ++i) ShowFaces(content.Child(i), i);
  }
  SelectedBtn();
}

void LevelSelection::ShowFaces(Object& button, int index) {
  // The lock's own active flag is the source here, so Lock has to have set it first.
  const bool open = !button.Child(LockFace).ActiveSelf();
  button.Child(OpenFace).SetActive(open);
  button.Child(OnSurvivalScreen() ? SurvivalOpenTrim : OpenTrim).SetActive(open);
  // Buttons are visited in ascending order, so the last open one leaves its index here.
  if (open && OnSurvivalScreen()) unLockedLevels = index;
}

void LevelSelection::IfUnLockedCommon(bool /*btnClicked*/, int lev) {
  for (const Ref<Object>& screen : allLevels) {
    if (screen->ActiveInHierarchy() && lev >= 1 && lev < ContentOf(screen).ChildCount()) {
      Levelno = lev;
    }
  }
}

bool LevelSelection::OnSurvivalScreen() const {
  return MenuManager::instance->CurrentLevelsSelectionScreen == SurvivalLevel;
}

void LevelSelection::SelectLevel(int LevelSelected) {
  StoreForScreen(LevelSelected);
  if (!IsLevelNumber(LevelSelected)) return;
  // Reached only for a valid level number; any other leaves the current choice and its mark as
  // they were.
  Levelno = LevelSelected;
  SelectedBtn();
}

void LevelSelection::SurvivalLevelSelect(int LevelNo) {
  RecordChoice(keys::SurvivalSelectLevel, LevelNo);
}

void LevelSelection::ArcheryLevelSelect(int LevelNo) {
  RecordChoice(keys::ArcherSelectLevel, LevelNo);
}

void LevelSelection::RecordChoice(std::string_view key, int level) {
  Levelno = level;
  store::SetInt(key, level);
  StoreForScreen(level);
  SelectedBtn();
}

void LevelSelection::SelectedBtn() {
  if (!enabledObject) return;
  const Object& content = ContentOf(enabledObject);
  for (int i = 0; i < content.ChildCount(); ++i) {
    // Button i stands for level i + 1, so marking one also clears the mark from the others.
    content.Child(i).Child(ChosenMark).SetActive(Levelno == i + 1);
  }
  // unLockedLevels is an index: 4 means that level 5 is the highest open, and the trim and
  // scrolling apply when that level is chosen.
  if (OnSurvivalScreen() && Levelno == unLockedLevels + 1) {
    content.Child(unLockedLevels).Child(OpenTrim).SetActive(true);
    MoveSurvivalContent();
  }
}

void LevelSelection::MoveContent(Vec3 pos) {
  Object& content = ContentOf(enabledObject);
  // Only x is reversed; the height stays as it is and pos.y is not used.
  content.SetLocalPosition({-pos.x, content.LocalPosition().y, pos.z});
}

void LevelSelection::MoveSurvivalContent() {
  if (!IsLevelNumber(Levelno)) return;
  // Whole division groups the levels by four: 1 to 4 use entry 0, and 17 to 20 use entry 4.
  const Offsets& offsets = SurvivalSliderPos[(Levelno - 1) / 4];
  Rectangle& content = ui::RectOf(ContentOf(enabledObject));
  const Vec2 lowerLeft{offsets.left, offsets.bottom};
  // Turns the four margins into a size and an anchored position. With left 10, right 30 and a
  // pivot of 0.5, the width delta is -30 - 10 = -40 and x becomes 10 - 20 = -10. The position uses
  // the new size, so the size must be set first.
  content.SetSizeDelta(-Vec2(offsets.right, offsets.top) - lowerLeft);
  content.SetAnchoredPosition(lowerLeft + content.SizeDelta() * content.Pivot());
}

// The bars tell how far the first nine levels have got.
void LevelSelection::FillClearedBars() {
  // In roster order, because the same index picks the counter, the progress keys and the bar.
  const std::array counters{&zbra, &boar, &bear, &stag, &lion, &rhino, &elephant, &wolf};
  for (int creature = 0; creature < CreatureCount; ++creature) {
    int& reached = *counters[creature];
    for (int level = 2; level <= 9; ++level) {
      if (IsOpen(creature, level)) reached = level;
    }
    // A creature with only level 1 open shows 0.1, and one that has reached level 9 shows 0.9.
    filledbars[creature]->SetFillAmount(reached / 10.0F);
  }
}

void LevelSelection::ChangeDesc() {
  // Stops before survival, which covers the creatures and archery.
  for (int family = 0; family < SurvivalFamily; ++family) ShowObjective(Families[family]);
}

void LevelSelection::ChangeDescSur() { ShowObjective(Families[SurvivalFamily]); }

void LevelSelection::ShowObjective(const Family& family) {
  // Levelno indexes the counts below, so a number out of range keeps the old text.
  if (!IsLevelNumber(Levelno)) return;
  (this->*family.objective)->text =
      fmt::format("Kill {} Dangerous {}", (this->*family.counts)[Levelno - 1], family.quarry);
}

void LevelSelection::LoadScene() {
  Load(scenes::Jungle);
  ShowInterstitial();
}

void LevelSelection::LoadSceneSurvival() {
  // Saves the level even if it was chosen by locking and not by a click, which would have stored
  // it already.
  store::SetInt(keys::SurvivalSelectLevel, Levelno);
  Load(scenes::Survival);
  ShowInterstitial();
}

void LevelSelection::LoadSceneArchery() { Load(scenes::Archery); }

void LevelSelection::Load(std::string_view sceneName) {
  // The menu manager must sit on the same object as this component.
  MenuManager& menu = *object.Get<MenuManager>();
  PlayClick(*this);
  // The loading panel is brought up before the loading routine starts, so it covers the wait.
  menu.PanelSelect("LoadingPanel");
  ads::ShowPanelRectangle();
  Start(menu.LoadingScene(std::string(sceneName)));
}

}  // namespace fern
