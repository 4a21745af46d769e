#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace fern {

class FPSPlayer;

// A pooled arrow with a rigid body and a collider, which sticks where it strikes.
class ArrowObject : public Component {
 public:
  float damage = 50;
  // Extra damage at full draw.
  float damageAddAmt = 50;
  // Runs before the arrow's own damage, so that the game can hurt its creatures.
  Event<Collider&> struck;

  // Set at the launch.
  float damageAdd = 0;
  float velFactor = 1;
  int objectPoolIndex = 0;
  // It stays unseen this long, so that it does not fill the view as it leaves.
  float visibleDelay = 0;

  void InitializeProjectile(FPSPlayer& shooter);

  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Ref<FPSPlayer> player;
  float launchTime = 0;
  bool stuck = false;
};

// A pooled grenade, which damages what is near it when its fuse has burnt down.
class GrenadeObject : public Component {
 public:
  float damage = 200;
  float radius = 6;
  // Seconds left.
  float fuseTimeAmt = 2;
  Ref<FPSPlayer> thrower;

  void OnFrame() override;
};

}  // namespace fern
