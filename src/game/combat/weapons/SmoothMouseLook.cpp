/*
 * Turns look input into yaw and pitch and swings the view towards them. Turn gathers the angles,
 * with recoil kept apart from what the player has steered, and FollowAngles applies them to the
 * object unless the view is in third person. Face starts the angles afresh when the player is
 * placed.
 */
#include "game/combat/weapons/SmoothMouseLook.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "kit/CameraControl.h"
#include "kit/FPSPlayer.h"
#include "kit/InputControl.h"

namespace fern {

// The remainder keeps its sign, so 370 becomes 10 and -370 becomes -10. Yaw with limits of 360
// thus wraps and never stops.
float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
  return std::clamp(std::fmod(angle, 360.0F), min, max);
}

void SmoothMouseLook::OnCreate() { player = object.GetInChildren<CameraControl>()->player; }

void SmoothMouseLook::OnStart() {
  fpsCameraStart = false;
  if (const auto body = object.Get<RigidBody>()) body->freezeRotation = true;
  const Vec3 angles = object.Parent()->EulerAngles();
  originalRotation = Euler(angles.x, angles.y, 0);
  sensitivityAmt = sensitivity;
}

void SmoothMouseLook::Face(float yaw, float pitch) {
  // The yaw goes into the base rotation, so the yaw gathered so far must be zeroed or it would be
  // added on top.
  originalRotation = Euler(0, yaw, 0);
  rotationX = recoilX = recoilY = 0;
  rotationY = pitch;
  playerMovedTime = time::Now();
}

void SmoothMouseLook::OnFrame() {
  smoothSpeed = 2;
  sensitivityAmt = store::GetFloat(keys::Sensitivity);
  if (fpsCameraStart && scenes::InHunting()) SwitchCamerasOn();
  // FollowAngles divides by the time scale, which must not be zero there.
  if (time::Scale() <= 0 || time::SmoothDelta() <= 0) return;
  Turn();
  if (!thirdPerson) FollowAngles();
}

void SmoothMouseLook::SwitchCamerasOn() {
  Object& main = object.Child(0);
  main.Get<Camera>()->SetEnabled(true);
  main.Child(0).Get<Camera>()->SetEnabled(true);
}

void SmoothMouseLook::Turn() {
  const float oldYaw = rotationX;
  const Vec2 turn = player->controls->Look() * sensitivityAmt * time::Scale();
  if (!dzAiming) {
    rotationX += turn.x;
    rotationY += invertVerticalLook ? -turn.y : turn.y;
  }
  // Recoil near the limit is moved into the steered angle, which leaves their sum unchanged.
  if (recoilY > maximumY - turn.y) rotationY += std::exchange(recoilY, 0);
  if (recoilX > maximumX - turn.x) rotationX += std::exchange(recoilX, 0);
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  // The limits shift with the recoil so that the sum stays in range: with a recoil of 5, the
  // steered pitch may run from -90 to 80.
  rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
  inputY = rotationY + recoilY;
  xQuaternion = AngleAxis(rotationX + recoilX, axis::Up);
  yQuaternion = AngleAxis(inputY, -axis::Right);
  // Taken as an angle difference, a wrap from 359 to 1 counts as 2 and not as -358.
  horizontalDelta = DeltaAngle(oldYaw, rotationX);
}

void SmoothMouseLook::FollowAngles() {
  const Quat target = originalRotation * xQuaternion * yQuaternion;
  const bool snaps = time::Now() - playerMovedTime < 0.1F;
  // At normal speed and 240 frames a second this is 2 / 240 * 60, or half of the way per frame.
  const float blend = snaps ? 1 : smoothSpeed * time::SmoothDelta() * 60 / time::Scale();
  const Vec3 angles = EulerAngles(Slerp(object.Rotation(), target, blend));
  object.SetRotation(Euler(angles.x, angles.y, 0));
}

}  // namespace fern
