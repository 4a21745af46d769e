#pragma once

#include "content/art/interface/Widgets.h"
#include "engine/render/Camera.h"
#include "game/menu/MenuManager.h"
#include "game/menu/UIManager.h"
#include "game/menu/UserInfoManager.h"
#include "game/menu/VolumeControl.h"
#include "game/selection/AnimalSelection.h"
#include "game/selection/GunSelection.h"
#include "game/selection/LevelSelection.h"

namespace fern::content {

// The components of the menu's root object, whose fields each screen fills in, and the canvas.
struct MenuRoot {
  VolumeControl& volume;
  MenuManager& manager;
  LevelSelection& levels;
  GunSelection& shop;
  AnimalSelection& animals;
  UserInfoManager& profile;
  UIManager& ui;
  Object& canvas;
};

// The landscape with its camera and creatures, and the guns on their turntables.
void AddBackdrop(const MenuRoot& menu);
void AddGunStage(const MenuRoot& menu);

// From the back to the front. The stages come first.
void AddMainScreen(const MenuRoot& menu);
void AddModeScreen(const MenuRoot& menu);
void AddCreatureScreen(const MenuRoot& menu);
void AddGunScreen(const MenuRoot& menu);
void AddLevelScreen(const MenuRoot& menu);
void AddWallet(const MenuRoot& menu);
void AddMenuDialogs(const MenuRoot& menu);

// Parts of the creature screen and of the gun screen.
void AddFieldGuide(const MenuRoot& menu);
void AddUpgradeView(const MenuRoot& menu, Object& parent);

// The top of every screen holds the way back, the banner ad and the wallet.
inline constexpr float TopBarHeight = 104;
// Of what is below the top bar on the lowest screen.
inline constexpr float BodyHeight = 720 - TopBarHeight - theme::Margin;

// Makes a hidden object one of the screens that are switched by name.
void RegisterScreen(const MenuRoot& menu, Ref<Object> screen, Ref<Object> close);
// A hidden, empty screen.
Object& NewScreen(const MenuRoot& menu, std::string_view name, Color veil = colors::Clear);
void AddScreenTitle(Object& screen, std::string title);
// In the top left corner; Escape presses it.
Button& AddBackButton(Ref<Object> parent);
// A place as high as the body, against the left or right edge or, with ui::Center, in the middle.
Placement InBody(Vec2 side, float width);
// A caption over a bar; gives the bar's fill.
Image& AddStatRow(Ref<Object> parent, std::string_view caption, const Placement& placement,
                  Color color = theme::Amber);
// An amber button whose child 0 is a price, in red while the player cannot afford it.
Button& AddPriceButton(Ref<Object> parent, std::string_view name, std::string verb,
                       const Placement& placement);
// A hidden green tick in a card's corner.
void AddChosenTick(Object& card);
// For a button whose handler is silent.
Button& Clicking(const MenuRoot& menu, Button& button);
// Opening a level screen shows exactly the earned levels, with the highest chosen.
Button& OpensLevels(const MenuRoot& menu, Button& button, void (UIManager::*open)());

}  // namespace fern::content
