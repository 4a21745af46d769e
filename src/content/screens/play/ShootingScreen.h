#pragma once

#include "content/screens/play/Hud.h"
#include "content/screens/play/LevelDialogs.h"
#include "content/screens/play/TouchControls.h"
#include "game/levelflow/LevelOffers.h"

namespace fern::content {

// The whole interface of a hunting or survival level, from back to front.
struct ShootingScreen {
  Ref<Canvas> canvas;
  Ref<Object> scope;
  // Both are clear: a red rim for wounds, and a black sheet for the fades.
  Ref<Image> hurt;
  Ref<Image> fade;
  TouchControls controls;

  // "GamePanel", with a FadingGroup, and what is on it.
  Ref<Object> gamePanel;
  StatusBar status;
  AmmoDisplay ammo;
  HitSlots hits;
  Ref<Image> crosshair;
  Ref<Object> minimap;
  Ref<Button> pause;

  // Covers the screen, under the dialogs: for a mode's own panels.
  Ref<Object> extras;
  Offer shotgunSkin;
  Offer mp5Skin;
  LevelDialogs dialogs;

  // Fills the controller's `display`, `panels` and `offers`, all but their sounds and camera, and
  // binds the buttons to it. What else the skin offers' crosses do is left to the mode.
  template <class Level>
  void Connect(Level& level) const;

 private:
  void Fill(LevelDisplay& display, LevelPanels& panels, LevelOffers& offers) const;
  void BindOffers(const LevelOffers& offers) const;
};

ShootingScreen AddShootingScreen();

// Hunting: the typed line, and the start button, which starts hidden.
struct MissionPanel {
  Ref<Object> root;
  Ref<Text> line;
  Ref<Button> start;
};
MissionPanel AddMissionPanel(const ShootingScreen& screen);

// Survival: how to play, which starts hidden, and a new badge, shown beside the complete panel.
Notice AddControlsTutorial(const ShootingScreen& screen);
Image& AddNewBadge(const ShootingScreen& screen);

template <class Level>
void ShootingScreen::Connect(Level& level) const {
  Fill(level.display, level.panels, level.offers);
  BindOffers(level.offers);
  pause->OnClick(level, &Level::GamePanelSelect, panel::Pause);
  dialogs.pause.resume->OnClick(level, &Level::Resume);
  dialogs.BindWaysOut(level, &Level::Restart, &Level::Menu);
  dialogs.complete.next->OnClick(level, &Level::Next);
  dialogs.complete.rate->OnClick(level, &Level::Rate);
  dialogs.complete.noAds->OnClick(level, &Level::ShowRemoveAdsPanel);
}

}  // namespace fern::content
