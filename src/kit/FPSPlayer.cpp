/*
 * Runs the player's health and its feedback. ApplyDamage takes off hit points and sets off flash,
 * cry and jolt, which OnFrame then lets fade. The hit that empties the hit points locks the
 * controls and starts the fade to black, once, since later damage returns early.
 */
#include "kit/FPSPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "kit/CameraControl.h"
#include "kit/InputControl.h"
#include "kit/LevelLoadFade.h"
#include "kit/Walker.h"

namespace fern {
namespace {

constexpr float FadeLength = 2;
constexpr float HurtLength = 0.7F;

}  // namespace

void FPSPlayer::OnStart() {
  time::SetScale(1);
  if (hurtFlash) hurtFlash->SetEnabled(false);
  if (levelLoadFade) levelLoadFade->FadeIn(colors::Black, 0.8F);
}

void FPSPlayer::OnFrame() {
  ShowCrosshair();
  if (sprintLamp) sprintLamp->SetEnabled(walker->sprintWanted);
  if (!hurtFlash || !hurtFlash->Enabled()) return;
  // In real time, since the last bite stops the clock.
  hurtFlash->color.a = MoveTowards(hurtFlash->color.a, 0, time::RealDelta() / HurtLength);
  hurtFlash->SetEnabled(hurtFlash->color.a > 0);
}

void FPSPlayer::ApplyDamage(float damage) {
  if (!IsAlive()) return;
  if (zoomed && weapon.zoomIsBlock) {
    // With a blockDefenseAmt of 0.75, 20 damage becomes 5. The hit that cancels a block is still
    // reduced by it.
    damage *= 1 - weapon.blockDefenseAmt;
    zoomed = !weapon.hitCancelsBlock;
  }
  hitPoints = std::max(hitPoints - damage, 0.0F);
  ShowHurt();
  if (!IsAlive()) Die();
}

void FPSPlayer::ShowHurt() {
  // Some attacks hurt a little in every frame.
  if (time::Now() - hurtTime < 0.4F) return;
  // Only a hit that is shown restarts the wait, so steady damage flashes about every 0.4 s.
  hurtTime = time::Now();
  if (hurtFlash) {
    hurtFlash->color.a = 1;
    hurtFlash->SetEnabled(true);
  }
  if (voice) voice->PlayOneShot(hurtSound);
  if (cameraControl) cameraControl->Jolt({2, Random().Range(-1.5F, 1.5F), Random().Range(-5, 5)});
}

void FPSPlayer::Die() {
  zoomed = false;
  if (controls) controls->locked = true;
  if (levelLoadFade) levelLoadFade->FadeOut(colors::Black, FadeLength);
}

void FPSPlayer::ShowCrosshair() {
  if (!crosshair) return;
  const bool wanted = zoomed ? weapon.showZoomedCrosshair : weapon.showAimingCrosshair;
  crosshair->object.SetActive(wanted && controls->IsActing());
  // Halfway through the swell, 0.075 s after a hit, the scale is 1.2.
  crosshair->object.SetLocalScale(Lerp(1.4F, 1, (time::Now() - hitTime) / 0.15F));
}

}  // namespace fern
