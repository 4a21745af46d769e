/*
 * Settles the zoom first in each frame, then derives the field of view, look speed and sprint from
 * it.
 */
#include "kit/Ironsights.h"

#include "engine/render/Camera.h"
#include "kit/FPSPlayer.h"
#include "kit/Walker.h"

namespace fern {

void Ironsights::OnFrame() {
  DecideZoom();
  const WeaponHandling& weapon = player->weapon;
  // A block leaves the view and look speed alone, but still cancels the sprint below.
  const bool zoomed = player->zoomed && !weapon.zoomIsBlock;
  const float fov = !zoomed ? defaultFov : dzAiming ? weapon.zoomFOVDz : weapon.zoomFOV;
  camera->fieldOfView = Lerp(camera->fieldOfView, fov, 1 - std::exp(-16 * time::Delta()));
  InputControl& controls = *player->controls;
  controls.lookScale = zoomed ? weapon.zoomSensitivity : 1;
  player->walker->cancelSprint = player->zoomed || controls.Held(Action::Fire);
}

void Ironsights::DecideZoom() {
  const Walker& walker = *player->walker;
  // An interrupted zoom still counts as wanted, so a tap during a reload calls it off instead of
  // asking for it again.
  bool wanted = player->zoomed || interrupted;
  player->controls->Switch(Action::Zoom, wanted);
  if (!player->weapon.canZoom || switching || walker.hideWeapon || !player->IsAlive())
    wanted = false;
  interrupted = wanted && (reloading || (walker.jumping && !player->weapon.canJumpZoom));
  player->zoomed = wanted && !interrupted;
}

}  // namespace fern
