#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

// Small components on creatures, effects and cameras.
namespace fern {

// Shakes a camera for as many seconds as `Shake` is set to.
class CameraShake : public Component {
 public:
  // Its own object unless set.
  Ref<Object> camera;
  float Shake = 0;
  float ShakeAmount = 0;
  // Seconds of shake that run down in a second.
  float DecreaseFactor = 0;

  void OnCreate() override;
  void OnEnable() override { orignalPos = camera->LocalPosition(); }
  void OnFrame() override;

 private:
  Vec3 orignalPos;
};

// Makes the text mesh on its object rise, grow and vanish after two seconds.
template <int DefaultSpeed>
class FloatingText : public Component {
 public:
  float textspeed = DefaultSpeed;

  void OnFrame() override;

 private:
  float timer = 0;
};
using ScoreText = FloatingText<50>;
using TextScript = FloatingText<100>;

// Picks the sound that goes with what the creature is doing, on an animation event.
class AudioManager : public Component {
 public:
  bool Attack = false;
  bool Run = false;
  bool Walk = false;
  Ref<AudioSource> Audio;
  AudioClip WalkSound;
  AudioClip RunSound;
  AudioClip AttackSound;

  void AnimalSounds();

  void OnStart() override;
};

// Lets animation events switch a roar on and off.
class PlayRoar : public Component {
 public:
  Ref<AudioSource> AudioRoar;

  void enableRoar() { AudioRoar->SetEnabled(true); }
  void disableRoar() { AudioRoar->SetEnabled(false); }

  void OnStart() override { disableRoar(); }
};

// Removes its effect once it is over.
class DestroyParticleAfterTime : public Component {
 public:
  // Long enough for most.
  static constexpr float UsualSeconds = 3;

  float seconds = UsualSeconds;

  void OnStart() override;
};

// They mark waypoints, paths and start points for whoever lays a scene out, and do nothing in play.
class DrawGizmos : public Component {};
class DrawGizmosRed : public Component {};

}  // namespace fern
