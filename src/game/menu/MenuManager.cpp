/*
 * Switches the menu between its panels and takes the player from there into a level. Button
 * handlers mostly end in PanelSelect, which shows one named set of objects and hides the rest. The
 * choices that steer it, such as creature, gun and mode, come from the store and from static flags
 * shared with other classes. Leaving the menu goes through LoadingScene, whose wait depends on the
 * bar that OnFrame fills.
 */
#include "game/menu/MenuManager.h"

#include "engine/os/Os.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/levelflow/LoadingRoutine.h"
#include "game/menu/UIManager.h"
#include "game/selection/AnimalSelection.h"
#include "game/selection/GunSelection.h"
#include "game/selection/LevelSelection.h"
#include "game/services/online/ServerTime.h"
#include "game/shared/Keys.h"
#include "game/shared/Settings.h"

namespace fern {

void MenuManager::OnFrame() {
  // The bar moves while it is visible and takes three seconds to fill, so LoadingScene's 0.9 mark
  // is passed after about 2.7 seconds. If the bar is hidden, that wait does not end.
  if (!loadingBar->object.ActiveInHierarchy()) return;
  loadingBar->SetFillAmount(loadingBar->FillAmount() + time::Delta() / 3);
}

void MenuManager::PanelSelect(std::string_view Panel) {
  GetTime();
  const Ref<Object> cash = CashText->object;
  if (Panel == "LoadingPanel") {
    // This branch hides nothing: the loading panel is laid over whatever is already open.
    LoadingPanel->SetActive(true);
  } else if (Panel == "GunSlectionPanel") {
    NextFromLevelMode = false;
    ShowOnly({cash, GunSlectionPanel, GunsModel, MovingCam});
    object.Get<GunSelection>()->GunSelect(store::GetInt(keys::G));
  } else if (Panel == "ModeSelection") {
    NextFromLevelMode = false;
    ShowOnly({cash, ModeSelection});
    // The panel can be switched on and still be invisible under an inactive parent; such a visit
    // is not counted.
    if (ModeSelection->ActiveInHierarchy()) CountModeSelection();
  } else if (Panel == "AnimalSelectionPanel") {
    ShowOnly({cash, AnimalSelectionPanel, AnimalModels, MovingCam});
  } else if (Panel == "MenuPanel") {
    ShowOnly({Menupanel});
  } else if (Panel == "ExitPanel") {
    ShowOnly({ExitPanel});
  } else if (Panel == "Settingpanel") {
    ShowOnly({Settingpanel});
  } else if (Panel == "LevelSelectionPanel") {
    // The cash text stays if it was already on. Its state is read while the list is built, before
    // ShowOnly changes it, and the null entry matches no panel.
    ShowOnly({LevelSelectionPanel, cash->ActiveSelf() ? cash : nullptr});
    SetUnlockLevelsText();
  }
}

void MenuManager::ShowOnly(std::initializer_list<Ref<Object>> shown) {
  for (Ref<Object> panel : {Ref(CashText->object), Menupanel, AnimalSelectionPanel,
                            GunSlectionPanel, LevelSelectionPanel, ExitPanel, Settingpanel,
                            AnimalModels, GunsModel, MovingCam, LoadingPanel, ModeSelection}) {
    // Each object gets its final state in one pass. Going from guns to animals, MovingCam and the
    // cash text are never switched off in between.
    panel->SetActive(std::ranges::find(shown, panel) != shown.end());
  }
}

void MenuManager::CountModeSelection() {
  // The stored stage goes from 0 to 1 on the first visit, which also resets the survival count. It
  // goes to 2 on a later visit once that count is 5 or more.
  if (store::GetInt(keys::ModeSelectionFirst) == 0) {
    store::SetInt(keys::SurvivalUnlock, 0);
    store::SetInt(keys::ModeSelectionFirst, 1);
  }
  if (store::GetInt(keys::ModeSelectionFirst) == 1 && store::GetInt(keys::SurvivalUnlock) > 4) {
    store::SetInt(keys::ModeSelectionFirst, 2);
  }
}

void MenuManager::CurrentLevelsScreen() {
  std::optional<int> family = CreatureIndex(store::GetString(keys::Animal));
  // The mode flags override the stored creature, and survival wins if both are set. With no family
  // found, the previous screen is kept.
  if (UIManager::ArcheryLock) family = LevelSelection::ArcheryFamily;
  if (UIManager::SurvivalLock) family = LevelSelection::SurvivalFamily;
  if (!family) return;
  const LevelSelection& levels = *object.Get<LevelSelection>();
  CurrentLevelsSelectionScreen = levels.*LevelSelection::Families[*family].screen;
}

void MenuManager::Permission() {
  if (Forbidden) {
    Start(Forbid());
    return;
  }
  PanelSelect("LevelSelectionPanel");
  object.Get<AnimalSelection>()->SelectAnimal(store::GetString(keys::Animal));
}

Routine MenuManager::Forbid() {
  WarningText->text = fmt::format("YOU CAN'T HUNT {} BY {}", store::GetString(keys::Animal),
                                  store::GetString(keys::GUN));
  WarningText->SetEnabled(true);
  co_await Seconds(2);
  WarningText->SetEnabled(false);
}

Routine MenuManager::LoadingScene(std::string SceneName) {
  while (loadingBar->FillAmount() <= 0.9F) co_await NextFrame();
  LoadingPanel->SetActive(true);
  // There is no way back from the loading panel, so the level is made in the stage's room.
  for (const Ref<Object> part : std::exchange(Stage, {})) Destroy(part);
  // Taking the list out of Stage means a second call finds nothing to destroy. The pause of a
  // frame puts the destruction ahead of the load.
  co_await NextFrame();
  Start(LoadBehindBar(loadingBar, std::move(SceneName)));
}

void MenuManager::LevelsBackButtonFn() {
  const LevelSelection& levels = *object.Get<LevelSelection>();
  // Read before PanelSelect, which changes what is active.
  const bool hunting =
      !levels.SurvivalLevel->ActiveInHierarchy() && !levels.ArcheryLevel->ActiveInHierarchy();
  PanelSelect(hunting ? "GunSlectionPanel" : "ModeSelection");
}

void MenuManager::SurvivalModeButton() { object.Get<LevelSelection>()->SurvivalLevelSelection(); }

void MenuManager::ArcheryMode() { object.Get<LevelSelection>()->ArcheryLevelSelection(); }

void MenuManager::BackOnMode() { store::SetInt(keys::SurMode, 0); }

void MenuManager::Exit() { os::Quit(); }

void MenuManager::MoreGames() { OpenWhileOnline(settings.addresses.developerPage); }

void MenuManager::CrossGames() { OpenWhileOnline(settings.addresses.crossGamePage); }

void MenuManager::rateus() { OpenWhileOnline(settings.addresses.storePage); }

// The request is made only when its routine runs, so nothing is fetched.
void MenuManager::GetTime() { std::ignore = ServerTime::TimeManager::myinstance->GetTime(); }

void OpenWhileOnline(const std::string& url) {
  if (os::IsReachable()) os::OpenLink(url);
}

}  // namespace fern
