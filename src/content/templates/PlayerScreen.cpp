/*
 * Joins the player to the on-screen controls and display of a shooting level. The plain player is
 * built first, then touch input is attached to its controls and the screen's images and texts are
 * handed to its components. When the fade after death finishes, the running mode's controller
 * starts its game-over routine.
 */
#include "content/screens/play/ShootingScreen.h"
#include "content/templates/Player.h"
#include "game/combat/weapons/AutoFire.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/menu/joystick.h"
#include "game/shared/Scenes.h"
#include "game/shared/Tags.h"
#include "kit/AmmoText.h"
#include "kit/InputControl.h"
#include "kit/LevelLoadFade.h"
#include "kit/Minimap.h"

namespace fern::content {
namespace {

void ConnectControls(InputControl& input, const TouchControls& controls) {
  input.lookPad = controls.lookPad;
  input.stick = controls.stick;
  input.stickKnob = controls.stickKnob;
  input.autoFireToggle = controls.autoFire;
  input.Attach(Action::Fire, *controls.fire);
  input.Attach(Action::Zoom, *controls.zoom);
  input.Attach(Action::Reload, *controls.reload);
  input.Attach(Action::Sprint, *controls.sprint);
  input.Attach(Action::NextWeapon, *controls.switchGun);
  controls.stick->object.tag = tags::Joystick;
  controls.stick->object.Add<joystick>();

  auto& autoFire = controls.autoFire->object.Add<AutoFire>();
  autoFire.Fire1 = controls.fire->object;
  // The new value is ignored, because the setting is handed the toggle itself.
  controls.autoFire->onChange.Add([setting = Ref(autoFire), toggle = controls.autoFire](bool) {
    setting->ChangeAutoFire(toggle);
  });
}

// Looks the controller up when the fade ends, since the player is added before it. In a scene of
// neither mode nothing happens.
void StartGameOver() {
  if (scenes::InHunting()) {
    GameManager::instant->Start(GameManager::instant->GameOver());
  } else if (scenes::InSurvival()) {
    GameManagerForArcadeMode::instance->Start(GameManagerForArcadeMode::instance->GameOver());
  }
}

void ConnectDisplay(FPSPlayer& player, const ShootingScreen& screen) {
  player.crosshair = screen.crosshair;
  player.hurtFlash = screen.hurt;
  player.sprintLamp = screen.controls.sprintLamp;
  player.ammoText = player.object.Add<AmmoText>();
  player.ammoText->magazineText = screen.ammo.magazine;
  player.ammoText->reserveText = screen.ammo.reserve;
  player.levelLoadFade = player.object.Add<LevelLoadFade>();
  player.levelLoadFade->image = screen.fade;
  player.levelLoadFade->fadedOut.Add(StartGameOver);
}

}  // namespace

Player AddPlayer(PlayerMode mode, const ShootingScreen& screen, Vec3 position, float yaw) {
  Player player;
  Build([&] {
    // Must come first: the two connecting calls dereference the player component and the controls
    // that it creates.
    player = AddPlayer(mode, position, yaw);
    ConnectControls(*player.fpsPlayer->controls, screen.controls);
    ConnectDisplay(*player.fpsPlayer, screen);
    // Hunting gives the player a single gun, so its switch button is hidden.
    screen.controls.switchGun->object.SetActive(mode == PlayerMode::Survival);
    // The viewer is the view object that the mouse look sits on, not the player's root.
    screen.minimap->Add<Minimap>().viewer = player.look->object;
    for (const Ref<Object>& slot : player.weapons->weaponOrder) {
      // Each object in `weaponOrder` must carry a WeaponBehavior, as the result is used directly.
      slot->Get<WeaponBehavior>()->ScopeImage = screen.scope;
    }
  });
  return player;
}

}  // namespace fern::content
