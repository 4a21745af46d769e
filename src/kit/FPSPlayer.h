#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "kit/WeaponHandling.h"

namespace fern {

class AmmoText;
class AudioSource;
class CameraControl;
class Collider;
class Graphic;
class InputControl;
class Ironsights;
class LevelLoadFade;
class ObjectPool;
class Tracers;
class ViewBob;
class Walker;
class WeaponSway;

// The first-person player's health and crosshair, and the way to the kit's other parts.
// It sets the time scale to 1 when it starts.
class FPSPlayer : public Component {
 public:
  float hitPoints = 100;
  bool zoomed = false;
  bool canBackstab = false;
  bool showAmmo = true;
  // Of the gun in hand.
  WeaponHandling weapon;

  Ref<InputControl> controls;
  Ref<Walker> walker;
  Ref<Collider> capsule;
  Ref<CameraControl> cameraControl;
  Ref<Ironsights> ironsights;
  Ref<ViewBob> bob;
  Ref<WeaponSway> sway;
  Ref<ObjectPool> pool;
  Ref<Tracers> tracers;

  // Any of these may be empty.
  Ref<Graphic> crosshair;
  Ref<Graphic> hurtFlash;
  Ref<Graphic> sprintLamp;
  Ref<AmmoText> ammoText;
  Ref<LevelLoadFade> levelLoadFade;
  Ref<AudioSource> voice;
  AudioClip hurtSound;

  bool IsAlive() const { return hitPoints > 0; }
  // The damage entry. The last hit point starts the death fade.
  void ApplyDamage(float damage);
  // A shot has struck something that takes damage; the crosshair swells for a moment.
  void UpdateHitTime() { hitTime = time::Now(); }

  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowHurt();
  void Die();
  void ShowCrosshair();

  float hitTime = -1;
  float hurtTime = -1;
};

}  // namespace fern
