/*
 * Three separate ways to drive a navigation agent: one renews its destination each frame, one sets
 * off along a path on a timer, and one heads for its next point whenever it nears the last.
 */
#include "game/combat/creatures/Movers.h"

#include "engine/scene/Scene.h"

namespace fern {

void AnimalAi::OnStart() { _navmesh = object.Get<NavAgent>(); }

void AnimalAi::OnFrame() { _navmesh->SetDestination(player->Position()); }

void movetowards::OnStart() {
  if (behaviourType == BehaviourType::Idle) return OnIdle();
  const bool walks = behaviourType == BehaviourType::Walking;
  // The timer runs on after an arrival, and its next tick gets the agent moving again. A leg that
  // takes over ten seconds is cut short for the next point.
  Every(0, 10, walks ? &movetowards::WalkingOnSpawnPoints : &movetowards::OnRunning);
}

void movetowards::OnFrame() {
  if (behaviourType == BehaviourType::Idle || !targetPosition) return;
  if (Distance(object.Position(), targetPosition->Position()) < 2) OnIdle();
}

void movetowards::OnIdle() {
  Animate("Idle", "Idle1");
  navAgent->speed = 0;
  navAgent->Stop();
}

void movetowards::Animate(std::string_view state, std::string_view clip) {
  if (animator && !animator->IsIn(state)) animator->SetTrigger(state);
  if (animation) animation->Play(clip);
}

void movetowards::SetOff(std::string_view gait, int speed) {
  Animate(gait, gait);
  navAgent->Resume();
  navAgent->speed = static_cast<float>(speed);
  // Wraps before use: with three points the index runs 0, 1, 2, and the 3 it then holds becomes 0.
  if (index == std::ssize(path)) index = 0;
  targetPosition = path.at(index++);
  navAgent->SetDestination(targetPosition->Position());
  navAgent->stoppingDistance = 1;
}

void Patrol_P::OnStart() {
  agent = object.Get<NavAgent>();
  agent->autoBraking = false;
  GotoNextPoint();
}

void Patrol_P::OnFrame() {
  if (!agent->PathPending() && agent->RemainingDistance() < 0.5F) GotoNextPoint();
}

void Patrol_P::GotoNextPoint() {
  if (points.empty()) return;
  agent->SetDestination(points.at(destPoint)->Position());
  destPoint = (destPoint + 1) % static_cast<int>(points.size());
}

}  // namespace fern
