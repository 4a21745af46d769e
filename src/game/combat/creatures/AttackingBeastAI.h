#pragma once

#include "game/combat/creatures/Animal.h"
#include "game/combat/creatures/Wander.h"

namespace fern {

class Camera;

// A beast that charges and mauls. A head hit kills it, or the fifth body hit.
class AttackingBeastAI : public Component {
 public:
  Animal animal;
  Wander wander;
  AudioClip RunSound;
  AudioClip AttackSound;
  AudioClip IdleSound;
  // Shows its death; may be empty.
  Ref<Camera> AnimalCam;
  // Whoever hits its body adds one.
  int HitBody = 0;
  float PlayerDistance = 0;

  void BodyDeath() { Die(HitZone::Body); }
  void HedDeath() { Die(HitZone::Head); }

  void walk();
  void Idle1() { Rest("Idle1"); }
  void Idle2() { Rest("Idle2"); }
  void Run();
  void Attack();

  void OnStart() override;
  void OnFrame() override;

 private:
  void Rest(std::string_view clip);
  void Die(HitZone zone);
  Routine DeathCam();
};

}  // namespace fern
