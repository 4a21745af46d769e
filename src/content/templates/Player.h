#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "kit/CameraControl.h"
#include "kit/FPSPlayer.h"

namespace fern::content {

struct ShootingScreen;

enum class PlayerMode {
  // Carries the chosen gun only. The cameras stay off until the start button.
  Hunting,
  // Switches between the guns that the player owns.
  Survival,
};

// What a level's controller needs of the player.
struct Player {
  // Tagged "Player", with its origin at the feet. Move it to the start point.
  Ref<Object> object;
  Ref<FPSPlayer> fpsPlayer;
  Ref<CameraPlacement> placement;
  Ref<SmoothMouseLook> look;
  Ref<Camera> camera;
  // Its object is the holder of the guns, and `weaponOrder` the guns.
  Ref<PlayerWeapons> weapons;
  Ref<FireBullet> killCamera;
};

// The walker, the cameras, the guns and the kill camera. Add it before the level's controller,
// which asks for the gun in hand when it starts.
Player AddPlayer(PlayerMode mode, Vec3 position = {}, float yaw = 0);
// The same, played through the screen's controls and shown on its display. The player's death
// starts the game-over routine of the level's controller.
Player AddPlayer(PlayerMode mode, const ShootingScreen& screen, Vec3 position = {}, float yaw = 0);

}  // namespace fern::content
