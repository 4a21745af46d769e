/*
 * Places the gun holder as a sum of parts: a damped base position, the lag behind the look, breath
 * and bob, the drop of a lowered gun and the kick. OnLateFrame updates `place`, `aiming` and,
 * through FollowLook, `sway` before it adds them up. KickBack only sets `kick`, which shows in
 * full at the next OnLateFrame and then fades.
 */
#include "kit/WeaponSway.h"

#include "kit/FPSPlayer.h"
#include "kit/Ironsights.h"
#include "kit/ViewBob.h"
#include "kit/Walker.h"

namespace fern {

void WeaponSway::KickBack() {
  kick = player->zoomed ? player->weapon.kickBackAmtZoom : player->weapon.kickBackAmtUnzoom;
}

void WeaponSway::OnLateFrame() {
  const float delta = time::Delta();
  // FollowLook divides by the delta, so a frame in which no time passes must stop here.
  if (delta <= 0) return;
  // For 0.3 s after a sprint starts or ends, the smoothing time is doubled and the gun changes
  // pose more gently.
  const float glide = time::Now() - sprintSwitchTime < 0.3F ? 0.12F : 0.06F;
  place = SmoothDamp(place, WantedPlace(), placeVelocity, glide, delta);
  aiming = MoveTowards(aiming, player->zoomed ? 1 : 0, 6 * delta);
  FollowLook(delta);
  // The sights stay close to the line of fire.
  const Vec3 drift = (Vec3(sway, 0) + Restlessness()) * Lerp(1, 0.12F, aiming);
  object.SetLocalPosition(place + drift + Vec3(0, -0.3F * lowered, kick));
  // The exponential fades the kick alike at any frame rate: half of it is gone after about 0.05 s.
  kick *= std::exp(-14 * delta);
}

Vec3 WeaponSway::WantedPlace() const {
  const WeaponHandling& w = player->weapon;
  const Walker& walker = *player->walker;
  Vec3 wanted(w.weaponUnzoomXPosition, w.weaponUnzoomYPosition, w.weaponUnzoomZPosition);
  float strafeSide = w.strafeSideUnzoom;
  if (player->canBackstab) {
    wanted = {w.weaponBackstabXPosition, w.weaponBackstabYPosition, w.weaponBackstabZPosition};
  } else if (player->zoomed) {
    wanted = {w.weaponZoomXPosition, w.weaponZoomYPosition, w.weaponZoomZPosition};
    strafeSide = w.strafeSideZoom * 0.2F;
  } else if (walker.CanRun()) {
    wanted = {w.weaponSprintXPosition, w.weaponSprintYPosition, w.weaponSprintZPosition};
    strafeSide = w.strafeSideSprint;
  }
  return wanted + Vec3(-0.02F * strafeSide * walker.moveInput.x, player->ironsights->climbMove, 0);
}

Vec3 WeaponSway::Restlessness() const {
  const WeaponHandling& w = player->weapon;
  const Walker& walker = *player->walker;
  const float idle = player->zoomed         ? w.zoomIdleSwayAmt
                     : walker.holdingBreath ? w.swimIdleSwayAmt
                                            : w.idleSwayAmt;
  const Vec3 breath(std::sin(time::Now() * 0.8F), std::sin(time::Now() * 1.6F), 0);
  const Vec3 amounts = walker.CanRun() ? Vec3(w.sprintBobAmountX, w.sprintBobAmountY, w.zBobSprint)
                                       : Vec3(w.walkBobAmountX, w.walkBobAmountY, w.zBobWalk);
  const Vec2 bob = player->bob->offset;
  return breath * 0.0015F * idle + Vec3(bob, bob.y) * amounts * 0.22F;
}

void WeaponSway::FollowLook(float delta) {
  const Object& view = *player->walker->view;
  // This is the previous look direction seen from the present view. After a turn to the right it
  // lies to the left, so x is negative and the gun trails behind the turn.
  const Vec2 turnRate = Vec2(glm::inverse(view.Rotation()) * lastLook) / delta;
  lastLook = view.Forward();
  const WeaponHandling& w = player->weapon;
  const float amount = player->zoomed ? w.swayAmountZoomed : w.swayAmountUnzoomed;
  // The clamp is reached at a turn of about 2.5 radians a second, as 2.5 * 0.008 is 0.02.
  const Vec2 wanted = glm::clamp(turnRate * 0.008F, -0.02F, 0.02F) * amount;
  sway = Lerp(sway, wanted, 1 - std::exp(-10 * delta));
}

}  // namespace fern
