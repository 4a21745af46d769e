/*
 * Runs small effects: a camera shake that counts down, texts that rise and grow, and a creature's
 * sound chosen from flags.
 */
#include "game/combat/creatures/Effects.h"

#include "engine/render/Renderer.h"

namespace fern {

void CameraShake::OnCreate() {
  if (!camera) camera = object;
}

void CameraShake::OnFrame() {
  if (Shake > 0) {
    // Offsets start from the saved rest position, so the shake can't make the camera drift.
    camera->SetLocalPosition(orignalPos + Random().InsideUnitSphere() * ShakeAmount);
    Shake -= time::Delta() * DecreaseFactor;
  } else {
    Shake = 0;
    camera->SetLocalPosition(orignalPos);
  }
}

template <int DefaultSpeed>
void FloatingText<DefaultSpeed>::OnFrame() {
  // It grows by the frame, and so would fill the screen behind a panel that stops time.
  if (time::Delta() == 0) return;
  timer += time::Delta();
  object.Translate(axis::Up * textspeed * time::Delta());
  object.template Get<TextMesh>()->fontSize += 3;
  if (timer > 2) Destroy(object);
}
// The template's body is in this source file, so each speed in use needs a line here.
template class FloatingText<50>;
template class FloatingText<100>;

void AudioManager::OnStart() {
  Attack = Run = Walk = false;
  Audio->Play();
}

void AudioManager::AnimalSounds() {
  // Attack wins over running, and running over walking. With no flag set the last clip stays.
  if (Attack) {
    Audio->clip = AttackSound;
  } else if (Run) {
    Audio->clip = RunSound;
  } else if (Walk) {
    Audio->clip = WalkSound;
  }
}

void DestroyParticleAfterTime::OnStart() { Destroy(object, seconds); }

}  // namespace fern
