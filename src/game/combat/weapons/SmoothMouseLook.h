#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class FPSPlayer;

// Turns the view. Its object's first child is the main camera, and that one's the weapon camera.
class SmoothMouseLook : public Component {
 public:
  // The play phase of a hunting level runs. The survival mode never sets it.
  static inline bool fpsCameraStart = false;
  static inline float sensitivity = 3;
  static inline float smoothSpeed = 2;

  // The player's setting, read every frame.
  float sensitivityAmt = 5;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -85;
  float maximumY = 85;
  // Yaw and pitch from `originalRotation`; this pitch is positive upwards.
  float rotationX = 0;
  float rotationY = 0;
  // The guns' view climb, on top of the two above.
  float recoilX = 0;
  float recoilY = 0;
  Quat originalRotation;
  Quat xQuaternion;
  Quat yQuaternion;
  // The pitch with the recoil, and this frame's change of yaw.
  float inputY = 0;
  float horizontalDelta = 0;
  // The view does not glide for a moment after the player was put somewhere.
  float playerMovedTime = 0;
  bool dzAiming = false;
  bool invertVerticalLook = false;
  bool thirdPerson = false;

  static float ClampAngle(float angle, float min, float max);
  // For CameraPlacement: a heading in the world, and a pitch.
  void Face(float yaw, float pitch);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SwitchCamerasOn();
  void Turn();
  void FollowAngles();

  Ref<FPSPlayer> player;
};

}  // namespace fern
