#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class Camera;
class FPSPlayer;

// Zooms: decides when the player looks down the sights, and narrows the view and slows the look.
class Ironsights : public Component {
 public:
  Ref<FPSPlayer> player;
  Ref<Camera> camera;
  float defaultFov = 60;

  // Kept by the gun in hand and by the slot manager.
  bool reloading = false;
  bool switching = false;
  bool dzAiming = false;
  // How far the gun is lowered for a climb, in metres; negative.
  float climbMove = 0;

  void OnFrame() override;

 private:
  void DecideZoom();

  // The zoom comes back by itself after a reload or a jump has broken it.
  bool interrupted = false;
};

}  // namespace fern
