#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class AttackingAI;
class TimeManagerGame;

// Launches and flies the kill camera's bullet. One a level.
class FireBullet : public Component {
 public:
  // The kill camera runs: from the launch until 3 s after the bullet is gone.
  static inline bool ActionBullet = false;

  // Each carries an ActionCamMovement.
  Template sniperBullet;
  Template arBullet;
  // May be empty.
  Template FireParticle;
  Ref<TimeManagerGame> TimeManager;

  // What the bullet flies to; the aim ray keeps it.
  Ref<Object> TargerHitPoint;
  Template Bullet;
  Ref<Object> Tempbullet;
  Ref<Object> BulletSpawanPoint;
  // A launch is due, and the slow and the fast phase of the flight.
  bool Fire = false;
  bool move = false;
  bool movefast = false;

  void ActionCamFireInit(bool isSniper, Ref<Object> spawnPoint);
  // Lets the target move again, removes the bullet and, a little later, gives the game back.
  void EndFlight();
  void camOn() { ActionBullet = false; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Launch();
  Routine Force();
  void Fly();
  void HaltTarget();

  Task force;
  // Seconds that the bullet has spent at its target without meeting a hit box.
  float arrivedFor = 0;
  Ref<AttackingAI> halted;
};

// Brings the time scale back to 1 while the kill camera runs.
class TimeManagerGame : public Component {
 public:
  float SlowDownFactor = 0.05F;
  // Real seconds from a standstill to full speed.
  float SlowDownLength = 2;

  void DoSlowMotion() const { time::SetScale(SlowDownFactor); }

  void OnFrame() override;
};

}  // namespace fern
