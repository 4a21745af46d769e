/*
 * Picks a gait for prey each frame and leaves the route to Wander, until a hit stops the agent and
 * disables the component.
 */
#include "game/combat/creatures/SurvivalAI.h"

#include "game/levelflow/GameManager.h"

namespace fern {

void SurvivalAI::OnStart() {
  animal.Start(wander, "W", 20);
  GameManager::OneDeath = false;
}

void SurvivalAI::OnFrame() {
  PlayerDistance = animal.PlayerDistance();
  // OneDeath is static, so once set it alarms all prey at whatever distance. Otherwise each takes
  // fright on its own, within 40.
  const bool alarmed = GameManager::OneDeath || PlayerDistance < 40;
  wander.Step(*this, *animal.agent, alarmed ? &SurvivalAI::Run : &SurvivalAI::walk);
}

void SurvivalAI::walk() {
  animal.Act("Walk", 2);
  animal.agent->Resume();
  animal.Sound({});
}

void SurvivalAI::Idle1() {
  animal.Act("Idle1", 0);
  animal.agent->Stop();
  animal.Sound({});
}

void SurvivalAI::Run() {
  animal.Act("Run", 8, 1.5F);
  animal.agent->Resume();
  animal.Sound(RunSound);
}

void SurvivalAI::Die(HitZone zone) {
  animal.DieAsTarget(zone);
  animal.agent->Stop();
  SetEnabled(false);
}

}  // namespace fern
