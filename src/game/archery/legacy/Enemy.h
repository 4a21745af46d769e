#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace fern {

class Animator;
class Manager;
class Rectangle;
class Renderer;
class Spawner;

// A part of a frozen walker, and how it looked before.
struct colorRenderer {
  Ref<Renderer> renderer;
  // A renderer has one material, and so one colour.
  Color originalColors{1};
};

// What sets one kind of walker apart from another.
struct EnemyStats {
  float runSpeed = 0;
  float walkSpeed = 0;
  int startLives = 1;
  // Lives lost to a hit, and to a second in the ice.
  int headDamage = 1;
  int chestDamage = 1;
  int legDamage = 1;
  float freezeDamage = 0;
  int coins = 0;
};

// A walker. It runs straight ahead, and the level is lost when it reaches the tower.
class Enemy : public Component, public EnemyStats {
 public:
  explicit Enemy(const EnemyStats& stats) : EnemyStats(stats) {}

  Vec3 towerPosition;
  float attackingDistance = 0;
  float legHitWaitTime = 0;
  // The one carries a Ragdoll; the other's children are chunks of ice.
  Template ragdoll;
  Template iceFractured;
  Template coinEffect;
  // The bone that arrows in his legs stick in.
  Ref<Object> leg;
  Ref<Object> healthBar;
  Ref<Rectangle> healthBarFill;

  // Its lane, and its place in the wave.
  int spawnPoint = 0;
  int spawnerIndex = 0;
  bool lastEnemy = false;

  bool freeze = false;
  bool unfreezing = false;
  std::vector<colorRenderer> renderers;
  float lives = 0;
  float currentSpeed = 0;

  // In the chest.
  void hit();
  Routine legHit();
  Routine headShot(Ref<Object> arrow);
  void die();
  void unfreeze();

  bool IsDead() const { return dead; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Advance();
  void Chill();
  void Thaw();
  Routine stopFreeze();
  bool Survives(int damage) const { return lives >= static_cast<float>(damage + 1); }
  void LoseLives(float amount);
  void updateHealthBar();
  bool EarnsKillCam() const;
  void LeaveRagdoll();
  void Shatter();

  Ref<Animator> animator;
  Ref<Manager> manager;
  Ref<Spawner> spawner;
  float unfreezePercentage = 0;
  bool showingKillCam = false;
  bool dead = false;
};

// A walker's body. It takes over the arrows that stuck in him.
class Ragdoll : public Component {
 public:
  Ref<Object> head;
  Ref<Object> legs;
  Ref<Object> chest;
  // Degrees, so that no two fall alike.
  float randomRotation = 0;
  float lifetime = 0;

  // Its part for the walker's of that name, if that is one an arrow can stick in.
  Ref<Object> PartFor(std::string_view name) const;

 private:
  void OnCreate() override;
};

}  // namespace fern
