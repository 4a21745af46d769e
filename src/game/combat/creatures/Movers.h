#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"

// Simple ways for a scene to move an agent about.
namespace fern {

// Follows an object.
class AnimalAi : public Component {
 public:
  Ref<Object> player;

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<NavAgent> _navmesh;
};

// Sets off for the next point of its path every ten seconds, and stands once it is there.
class movetowards : public Component {
 public:
  enum class BehaviourType { Idle, Walking, Running };

  // The last one created.
  static inline Ref<movetowards> Instance;

  // Either may be empty.
  Ref<Animator> animator;
  Ref<ClipPlayer> animation;
  Ref<NavAgent> navAgent;
  BehaviourType behaviourType = BehaviourType::Idle;
  int runningSpeed = 0;
  int walkingSpeed = 0;
  std::vector<Ref<Object>> path;
  Ref<Object> targetPosition;
  int index = 0;

  void OnIdle();
  void WalkingOnSpawnPoints() { SetOff("Walk", walkingSpeed); }
  void OnRunning() { SetOff("Run", runningSpeed); }

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  void Animate(std::string_view state, std::string_view clip);
  void SetOff(std::string_view gait, int speed);
};

// Walks round its points without stopping.
class Patrol_P : public Component {
 public:
  std::vector<Ref<Object>> points;
  int destPoint = 0;

  void GotoNextPoint();

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<NavAgent> agent;
};

}  // namespace fern
