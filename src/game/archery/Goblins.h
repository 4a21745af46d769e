#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class ClipPlayer;

// Lets a goblin throw at most once in two seconds, however often its clip asks. The arrow leaves
// from the first child of the goblin's first child.
class GoblinArrowThrow : public Component {
 public:
  Template goblinArrow;
  // What plays its throw.
  Ref<ClipPlayer> animator;

  void ArrowInstantiate() {
    if (!waitingTime) Start(BoolCheck());
  }

 private:
  void OnStart() override;

  Routine BoolCheck();
  void ArrowBirth();

  Ref<Object> spawnPoint;
  bool waitingTime = false;
};

// Removes its object after a while. A goblin's arrow meanwhile flies at the object named
// "HitPoint".
class DestroyAfterTime : public Component {
 public:
  explicit DestroyAfterTime(float lifetime) : lifetime(lifetime) {}

  float lifetime;
  float speed = 5;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Object> hitPoint;
};

}  // namespace fern
