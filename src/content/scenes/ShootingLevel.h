#pragma once

#include "content/screens/play/ShootingScreen.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Player.h"

namespace fern::content {

// What the hunting and the survival scene have in common: the screen, the player, the music, the
// jingles, and the object named "GameManager".
struct ShootingLevel {
  ShootingScreen screen;
  Player player;
  Ref<Object> controllerObject;

  // Adds the mode's controller, bound to the screen. What only that mode has is left to the scene.
  template <class Level>
  Level& AddController() const {
    Level& level = controllerObject->Add<Level>();
    screen.Connect(level);
    level.PlayerWeapons = player.weapons->object;
    Equip(level.panels);
    return level;
  }

 private:
  void Equip(LevelPanels& panels) const;
};

ShootingLevel AddShootingLevel(PlayerMode mode, sounds::Place place);

}  // namespace fern::content
