#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace fern {

class Enemy;

// An ice arrow's patch of frost. It freezes the walkers that touch its trigger, and lets them go
// when it has died down.
class FreezeArea : public Component {
 public:
  float lifetime = 0;

 private:
  void OnCreate() override { Start(Thaw()); }
  void OnTriggerEnter(Collider& other) override;

  Routine Thaw();
  void StopParticles();
  Routine freezeEnemy(Ref<Enemy> enemy);

  std::vector<Ref<Enemy>> frozenEnemies;
  float waitTimeBeforeFreezing = 0.3F;
  bool freezingEnemy = false;
};

}  // namespace fern
