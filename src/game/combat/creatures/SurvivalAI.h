#pragma once

#include "game/combat/creatures/Animal.h"
#include "game/combat/creatures/Wander.h"

namespace fern {

// Prey: it grazes, and dashes between the waypoints once alarmed. Any hit kills it.
class SurvivalAI : public Component {
 public:
  Animal animal;
  Wander wander{.reach = 4};
  AudioClip RunSound;
  // For an alarm call; as it is, prey rests in silence.
  AudioClip IdleSound;
  float PlayerDistance = 0;

  void BodyDeath() { Die(HitZone::Body); }
  void HedDeath() { Die(HitZone::Head); }

  void walk();
  void Idle1();
  void Run();

  void OnStart() override;
  void OnFrame() override;

 private:
  void Die(HitZone zone);
};

}  // namespace fern
