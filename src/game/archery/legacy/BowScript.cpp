/*
 * Draws and looses a first-person bow, and ends its arrow's flight. A press starts Draw(), whose
 * PrepareSequence() sets canShoot after timeToShoot; a release starts ShootSequence(), which waits
 * for that flag before it shoots. The flag shootRest then shuts out input until the pause is over.
 * Camera, bow and reticle move by tweens between the aiming pose and the rest pose stored in
 * OnCreate().
 */
#include "game/archery/legacy/BowScript.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"

namespace fern {
namespace {

// The number is a field of the component, so it lasts as long as the tween does.
Tween& TweenField(Component& owner, float& field, float goal, float duration) {
  return tween::To(
      owner.object, goal, duration, [&field] { return field; },
      [&field](float value) { field = value; });
}

}  // namespace

void BowScript::OnCreate() {
  // The resting poses have to be read before any tween runs, since every shot returns to them.
  camOriginalPos = Camera::Main()->object.LocalPosition();
  camOriginalFov = Camera::Main()->fieldOfView;
  bowOriginalPos = bowModel->LocalPosition();
  bowOriginalRot = bowModel->LocalEulerAngles();
  arrowOriginalPos = arrowModel->LocalPosition();
  originalImage = reticle->SizeDelta();
  ShowReticle(false, 0);
}

void BowScript::OnFrame() {
  if (shootRest) return;
  if (input::PointerPressed() && !isAiming) Draw();
  if (input::PointerReleased() && isAiming) {
    // After an early release isAiming stays true, so the player can press and release again while
    // the shot waits. Stopping the old routine keeps that to one arrow.
    shooting.Stop();
    shooting = Start(ShootSequence());
  }
}

void BowScript::Draw() {
  canShoot = false;
  isAiming = true;
  preparing.Stop();
  preparing = Start(PrepareSequence());
  ShowReticle(true, zoomInDuration / 2);
  arrowModel->SetLocalPosition(arrowOriginalPos);
  tween::LocalMove(*arrowModel, arrowOriginalPos - axis::Forward * drawLength, zoomInDuration * 2);
  CameraZoom(camZoomFov, camOriginalPos + camZoomOffset, bowZoomTransform->LocalPosition(),
             bowZoomTransform->LocalEulerAngles(), zoomInDuration, true);
}

Routine BowScript::PrepareSequence() {
  for (const Ref<ParticleSystem> system : prepareParticles) system->Play();
  co_await Seconds(timeToShoot);
  canShoot = true;
  for (const Ref<ParticleSystem> system : aimParticles) system->Play();
}

Routine BowScript::ShootSequence() {
  while (!canShoot) co_await NextFrame();
  // Clearing canShoot makes the next shot wait for a full draw of its own.
  isAiming = canShoot = false;
  shootRest = true;
  ShowReticle(false, zoomOutDuration);
  CameraZoom(camOriginalFov, camOriginalPos, bowOriginalPos, bowOriginalRot, zoomOutDuration, true);
  Loose();
  co_await Seconds(shootWait);
  shootRest = false;
}

void BowScript::Loose() {
  // The string snaps back at once, even from a draw that has not quite ended.
  tween::Complete(*arrowModel);
  // Completing the tween leaves the arrow fully drawn, so it is put back by hand.
  arrowModel->SetLocalPosition(arrowOriginalPos);
  Spawn(circleParticlePrefab, arrowSpawnOrigin->Position());
  Spawn(arrowPrefab, arrowSpawnOrigin->Position(), bowModel->Rotation())
      .Get<RigidBody>()
      ->AddImpulse(object.Forward() * arrowImpulse.z + object.Up() * arrowImpulse.y);
  // It stays hidden until the zoom out ends and CameraZoom() shows it again.
  ShowArrow(false);
}

void BowScript::CameraZoom(float fov, Vec3 camPos, Vec3 bowPos, Vec3 bowRot, float duration,
                           bool zoom) {
  Camera& camera = *Camera::Main();
  // Finishes a zoom or shake still under way, so that old and new tweens don't pull the camera two
  // ways.
  tween::Complete(camera.object);
  TweenField(camera, camera.fieldOfView, fov, duration);
  tween::LocalMove(camera.object, camPos, duration);
  tween::LocalRotate(*bowModel, bowRot, duration).SetEase(Ease::OutBack);
  tween::LocalMove(*bowModel, bowPos, duration)
      .OnComplete(Bind(Ref(this), &BowScript::ShowArrow, zoom));
}

// With a zoom of 0.2 seconds Draw() passes 0.1: the reticle fades in over 0.1, the ring shrinks to
// half over 0.4, as long as the arrow's pull, and the centre starts to appear after 0.3.
void BowScript::ShowReticle(bool state, float duration) {
  const float alpha = state ? 1 : 0;
  TweenField(*reticleCanvas, reticleCanvas->alpha, alpha, duration);
  tween::Complete(reticle->object);
  tween::To(
      reticle->object, state ? originalImage / 2.0F : originalImage, 4 * duration,
      [ring = reticle] { return ring->SizeDelta(); },
      [ring = reticle](Vec2 size) { ring->SetSizeDelta(size); });
  TweenField(*centerCircle, centerCircle->color.a, alpha, state ? 0.5F : duration)
      .SetDelay(state ? 3 * duration : 0);
}

void ArrowScript::OnCollisionEnter(const Collision& /*collision*/) {
  // One flight can touch several colliders; only the first counts.
  if (std::exchange(spent, true)) return;
  Spawn(hitParticle, object.Position());
  // Moved out of the arrow, or it would be destroyed along with it. It goes once its longest-lived
  // particle has had time to fade.
  trailParticle->object.SetParent(object.Parent());
  trailParticle->Stop();
  Destroy(trailParticle->object, trailParticle->emitter.lifetime.max);
  Object& camera = Camera::Main()->object;
  tween::Complete(camera);
  tween::Shake(camera, 0.4F, 0.5F, 20, 90);
  Destroy(object);
}

}  // namespace fern
