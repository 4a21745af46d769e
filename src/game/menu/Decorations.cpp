/*
 * Moves the menu's decorations and its orbiting camera. Most components work alone, a step per
 * frame or physics step; PointerAxes is the shared piece, giving both camera components the same
 * drag measure for touch and mouse.
 */
#include "game/menu/Decorations.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace fern {

Vec2 PointerAxes() {
  const Vec2 pixels = input::Touches().empty() ? input::MouseDelta() : input::Touches()[0].delta;
  // Scales by screen height, so equal drags count alike at any resolution: 10 pixels on a screen
  // 720 high give 1. The vertical axis is flipped.
  return Vec2(pixels.x, -pixels.y) * 72.0F / static_cast<float>(screen::Size().y);
}

void UnlockSplash::OnFrame() {
  const Vec3 position = object.LocalPosition();
  object.SetLocalPosition({position.x + time::Delta() * speed, position.y, 0});
}

// The start is kept relative to the button, which may have scrolled away since.
void UnlockSplash::DisableAgain() {
  object.SetLocalPosition({startPos, 0});
  object.SetActive(false);
  // The mask is optional, so the splash also works without one above it.
  if (const auto mask = object.GetInParents<Mask>()) mask->SetEnabled(false);
}

void SimpleRotation::OnFrame() {
  object.Rotate({0, 0, time::PhysicsStep * (antiClockWise ? rotSpeed : -rotSpeed)});
}

// Frames and physics steps do not pair up, so the travel is saved for the next step.
void CameraRotate::OnFrame() {
  // Added before the release check, so the last movement of a drag still counts.
  if (drag) travel += PointerAxes().x;
  if (!input::PointerHeld()) drag = false;
}

void CameraRotate::OnPhysicsStep() {
  if (travel == 0) return;
  // Taking the travel also resets it, so a second physics step in the same frame does not turn the
  // object again.
  X = glm::radians(std::exchange(travel, 0) * rotSpeed);
  object.Rotate({0, -X, 0});
}

void CameraRotate::OnDisable() {
  // Drops unused travel, which would otherwise turn the object away from its resting yaw when it
  // is enabled again.
  travel = 0;
  object.SetLocalRotation(Euler(0, RestingYaw, 0));
}

Routine TrexMenuSound::Idle() {
  // Starts with the silent Idle1, then swaps clip and sound together every 1.5 seconds without
  // end.
  for (bool audible = false;; audible = !audible) {
    object.Get<ClipPlayer>()->CrossFade(audible ? "Idle2" : "Idle1");
    object.Get<AudioSource>()->SetEnabled(audible);
    co_await Seconds(1.5F);
  }
}

void LevelAnimOrbit::OnPhysicsStep() { object.Rotate({0, 0, -speed * time::Delta()}); }

void ParticleRotation::OnFrame() {
  object.SetRotation(Euler(object.EulerAngles() + Vec3(0, 0, speed * time::Delta())));
}

void RotateGameObject::OnPhysicsStep() {
  const Vec3 turn = Vec3(rot_speed_x, rot_speed_y, rot_speed_z) * time::Delta();
  if (local) {
    object.Rotate({0, glm::degrees(turn.x), 0});
  } else {
    object.SetRotation(Euler(turn) * object.Rotation());
  }
}

Routine TextTyper::TypeText() {
  // A copy, because `rest` only views the text and must stay valid across the pauses even if the
  // message changes.
  const std::string whole = message;
  for (std::string_view rest = whole; !rest.empty();) {
    textComp->text += fonts::ToUtf8(fonts::TakeCharacter(rest));
    co_await Seconds(letterPause);
  }
}

// Runs late in the frame, so it can follow where the target has moved to.
void CameraMove::OnLateFrame() {
  if (!target) return;
  OrbitSettings& orbit = orbitSettings;
  const Vec2 axes = PointerAxes();
  m_orbitX += axes.x * orbit.horizontalSpeed;
  // The clamp is on the stored angle, so dragging past a limit builds up nothing that must be
  // dragged back.
  m_orbitY = std::clamp(m_orbitY - axes.y * orbit.verticalSpeed, orbit.minVerticalAngle,
                        orbit.maxVerticalAngle);
  orbit.distance = std::clamp(orbit.distance - input::Wheel() * 0.1F * orbit.distanceSpeed,
                              orbit.minDistance, orbit.maxDistance);
  // Closes a share of the remaining gap each frame, so zooming glides towards the wanted distance.
  m_orbitDistance = Lerp(m_orbitDistance, orbit.distance, orbit.distanceDamping);
  const Quat rotation =
      Slerp(m_transform->Rotation(), Euler(m_orbitY, m_orbitX, 0), Clamp01(orbit.orbitDamping * 2));
  // The offset is turned with the camera, which keeps the target in front of it from every angle.
  m_transform->SetPose(target->Position() + rotation * Vec3(0, 0.25F, -m_orbitDistance), rotation);
}

}  // namespace fern
