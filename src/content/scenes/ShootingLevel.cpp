#include "content/scenes/ShootingLevel.h"

#include "content/art/effects/EffectPictures.h"
#include "content/art/guns/Guns.h"
#include "content/sounds/LevelSounds.h"

namespace fern::content {

ShootingLevel AddShootingLevel(PlayerMode mode, sounds::Place place) {
  art::motes::Prepare();
  art::PrepareAmmunition();
  ShootingLevel level{.screen = AddShootingScreen()};
  level.player = AddPlayer(mode, level.screen);
  level.controllerObject = NewObject("GameManager");
  AddLevelMusic(*level.controllerObject, place);
  return level;
}

// The panels' own sounds come from the jingles' object, the only one that is heard behind them.
void ShootingLevel::Equip(LevelPanels& panels) const {
  panels.Audio = AddJingles().object.Add<AudioSource>();
  panels.ButtonPress = sounds::Click();
  panels.LevelCompleteSound = sounds::Coins();
  panels.GameOverSound = sounds::Growl(sounds::BodySize::Large);
  panels.uiCamera = player.camera;
}

}  // namespace fern::content
