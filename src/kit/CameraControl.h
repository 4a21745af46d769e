#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace fern {

class ClipPlayer;
class FPSPlayer;

// On the main camera, below the object that the look turns. Lets the camera settle after every
// kick, and adds the walk's bob, the reload and melee motions and the fall of a dead player.
class CameraControl : public Component {
 public:
  Ref<FPSPlayer> player;
  // Turns an object of its own, which the camera follows. May be empty.
  Ref<ClipPlayer> motions;

  // States that the guns honour, for whatever brings them about.
  bool thirdPersonActive = false;
  bool rotating = false;
  float zoomDistance = 0;
  // The gun in the hands of the body that a third-person camera sees.
  Ref<Object> visibleWeapon;

  void Jolt(Vec3 angles) { object.Rotate(angles); }

  void OnLateFrame() override;

 private:
  float fallen = 0;
};

// Gives the player's view its direction at the start of a level.
class CameraPlacement : public Component {
 public:
  // Yaw and pitch, the pitch positive upwards. For the look, which owns the view's angles.
  Event<float, float> placed;

  // From the next frame on the view has the heading `yaw` and is tilted as `target` is.
  void Place(Ref<Object> target, float yaw);

  void OnFrame() override;

 private:
  std::optional<Vec2> pending;
};

}  // namespace fern
