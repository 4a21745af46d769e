/*
 * Turns a drag into a shot. While the pointer is held, OnFrame draws the bow and the predicted
 * arc, and OnLateFrame bends the bones by the drag's height; lifting the pointer fires along the
 * same launch velocity that the arc showed. The arrow pointer takes its angle from the spine, so
 * bend, arc and shot stay in step. canAim bars a whole touch, while canFire bars only the shot
 * during the cooldown.
 */
#include "game/archery/PlayerArcher.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "game/archery/Arrow.h"
#include "game/archery/MainGameData.h"
#include "game/archery/TDManager.h"
#include "game/archery/Tutorial.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

constexpr float CoolDown = 0.5F;

// As on a screen of 720 lines, so that the aim feels the same on any.
float PointerHeight() {
  // On a screen of 1440 lines a height of 360 counts as 180.
  return ui::Flipped(input::PointerPosition()).y * 720 / static_cast<float>(screen::Size().y);
}

}  // namespace

void PlayerArcher::OnStart() {
  manager = TDManager::instance;
  lineRenderer = object.Get<LineRenderer>();
  bowAnimator = bow->Get<Animator>();
  arrowPointer = Find("Arrow pointer");
  defaultLineColor = lineRenderer->material.color;
  arrow = data->defaultArrow;
}

bool PlayerArcher::IsReloading() const { return animator->IsIn("Reloading"); }

void PlayerArcher::OnFrame() {
  // The spine rests at a quarter turn and takes half of the bend.
  arrowPointer->SetLocalRotation(Euler(0, 0, spine->EulerAngles().z * 2 + 180));
  if (input::PointerPressed()) {
    mouseStart = PointerHeight();
    // A press while the game is paused or slowed cannot aim, even if time resumes under the
    // finger; Release lifts the bar for the next touch.
    if (time::Scale() != 1) canAim = false;
  }
  if (input::PointerHeld()) {
    // Not only at the press: a finger on a button becomes the pointer when an older one lifts.
    if (ui::IsTouchOnInterface(input::Touches().front().id)) canAim = false;
    if (manager && InArcheryTutorial()) HideTapHint();
    if (canAim && !IsReloading()) Draw();
  }
  // Hidden for the first half of the reload clip. Repeat keeps the fraction of the clip's time, so
  // 1.3 counts as 0.3 and hides it, and 1.6 shows it.
  idleArrow->SetActive(!IsReloading() || Repeat(animator->NormalizedTime(), 1) >= 0.5F);
}

void PlayerArcher::HideTapHint() {
  if (!TapImage) TapImage = FindWithTag(tags::Tap);
  if (TapImage) TapImage->SetActive(false);
}

void PlayerArcher::Draw() {
  SetAiming(true);
  ShowArrowPrediction(ArcStart(), LaunchVelocity(), physics::Gravity);
  // The flag stays set until Shoot clears it, so the pull sounds once and not on each held frame.
  if (!std::exchange(readyToShoot, true)) bowPullAudio->Play();
}

void PlayerArcher::SetAiming(bool aiming) {
  animator->SetBool("Aiming", aiming);
  bowAnimator->SetBool("Aiming", aiming);
}

void PlayerArcher::OnLateFrame() {
  if (canAim) Bend();
  if (input::PointerReleased()) Release();
}

void PlayerArcher::Bend() {
  if (input::PointerHeld()) {
    Start(PrepareSequence());
    const auto limit = static_cast<float>(data->maxAimRotation);
    // With a sensitivity of 2, a drag of 100 gives 20 degrees; one of 300 would give 60 and is
    // held to a limit of 45.
    zRotation = std::clamp((PointerHeight() - mouseStart) * data->sensitivity / 10, -limit, limit);
  } else if (std::abs(zRotation) >= 1) {
    // After the lift the aim sinks by a degree a frame and stops below 1, where another step would
    // cross zero: 20.4 ends at 0.4.
    zRotation -= std::copysign(1.0F, zRotation);
  }
  // At 20 degrees each bone turns by about 10. The spine then stands near 100, from which OnFrame
  // gets 100 * 2 + 180 = 380, which is 20 again.
  for (const Ref<Object> bone : {spine, chest}) bone->Rotate(Vec3(0, -0.125F, 0.5F) * zRotation);
}

void PlayerArcher::Release() {
  lineRenderer->points.clear();
  if (canAim && !IsReloading()) {
    // A lift within the cooldown lowers the bow without a shot.
    if (canFire) Shoot();
    SetAiming(false);
  }
  canAim = true;
  // A special arrow is given up with the lift, whether or not it was shot.
  arrow = data->defaultArrow;
}

// An arrow's origin is its head, so this puts it where the idle arrow is, and on the arc.
void PlayerArcher::Shoot() {
  Object& shot = Spawn(arrow, ArcStart(), LookRotation(LaunchVelocity()));
  shot.Get<RigidBody>()->velocity = LaunchVelocity();
  readyToShoot = false;
  bowShootAudio->Play();
  EffectsController();
  Start(ArrowFired());
  lineRenderer->material.color = defaultLineColor;
  afterShot();
}

// A finger resting on a paused game starts none: they would only pile up.
Routine PlayerArcher::PrepareSequence() {
  if (time::Scale() == 0) co_return;
  for (const Ref<ParticleSystem> system : prepareParticles) system->Play();
  co_await Seconds(timeToShoot);
  for (const Ref<ParticleSystem> system : aimParticles) system->Play();
}

void PlayerArcher::EffectsController() {
  Spawn(circleParticlePrefab, bow->Position(), LookRotation(LaunchVelocity()));
}

Routine PlayerArcher::ArrowFired() {
  canFire = false;
  co_await Seconds(CoolDown);
  canFire = true;
}

void PlayerArcher::ShowArrowPrediction(Vec3 initialPosition, Vec3 initialVelocity, Vec3 gravity) {
  std::vector<Vec3>& points = lineRenderer->points;
  points.clear();
  // Seconds in which the arrow covers one unit at its launch speed: 0.05 at a speed of 20. The
  // speed must not be zero.
  const float step = 1 / Length(initialVelocity);
  for (predictionLineSteps = 0; predictionLineSteps < data->maxPredictionLineSteps;) {
    const float t = step * static_cast<float>(predictionLineSteps++);
    points.push_back(initialPosition + initialVelocity * t + gravity * (t * t / 2));
    const auto touched = physics::OverlapSphere(points.back(), ArcRadius, layers::Shootable);
    if (touched.empty()) continue;
    // An arc that touches nothing within its steps never gets here and keeps the colour it had.
    lineRenderer->material.color = IsDinoHitBox(*touched.back()) ? colors::Red : colors::White;
    return;
  }
}

}  // namespace fern
