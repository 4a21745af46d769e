#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class AudioSource;

// The middle of the object's hit box. A creature's own position is at its feet.
Vec3 MiddleOf(const Object& target);

// On the kill camera's bullet: swings the camera round it, and kills what it meets.
class ActionCamMovement : public Component {
 public:
  // The camera swings.
  static inline bool Rotation = false;

  // A rifle's bullet shows `Bullet`, and a moment later `Bullet1` too.
  bool isSniperBullet = false;
  Ref<Object> Bullet;
  Ref<Object> Bullet1;
  // A child, until it is left behind near the target.
  Ref<Object> Camera;
  // The two viewpoints of the swing.
  Ref<Object> RotatePoint;
  Ref<Object> RotatePoint1;
  Ref<AudioSource> audioSource;
  Ref<Object> Target;

  // The bullet goes; its camera watches for 2 s more.
  void Vanish();

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Swing();
  // Whether the camera has got there.
  bool Approach(const Object& viewpoint, float rate);
  Routine Linger();

  bool rotateToPt1 = false;
  bool rotateToPt2 = false;
  bool spent = false;
};

// Spins the bullet's model.
class BulletRotate : public Component {
 public:
  void OnFrame() override { object.Rotate({0, 0, 20000 * time::Delta()}); }
};

// Switches an explosion on when a gun has launched a projectile.
class ActionCam : public Component {
 public:
  Ref<Object> AcExplosion;

  void OnFrame() override;
};

}  // namespace fern
