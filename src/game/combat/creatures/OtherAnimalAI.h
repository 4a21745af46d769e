#pragma once

#include "game/combat/creatures/Animal.h"
#include "game/combat/creatures/Wander.h"

namespace fern {

// A harmless animal. Shooting it earns a telling-off and nothing else.
class OtherAnimalAI : public Component {
 public:
  Animal animal;
  Wander wander;
  bool Death = false;

  void BodyDeath();

  void walk() { animal.Act("walk", 2); }
  void Idle1() { animal.Act("idle1", 0); }
  void Idle2() { Idle1(); }
  void Run() { animal.Act("run", 6, 1.5F); }

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace fern
