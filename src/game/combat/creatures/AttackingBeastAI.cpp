/*
 * Roams until the player is within 30 or the shared `OneDeath` flag is up, then runs at the camera
 * and mauls from 10 inward. Either kind of death goes through `Die`, which leaves the counting and
 * the fall to `Animal`.
 */
#include "game/combat/creatures/AttackingBeastAI.h"

#include "engine/render/Camera.h"
#include "game/combat/creatures/CreatureActions.h"
#include "game/levelflow/GameManager.h"

namespace fern {

void AttackingBeastAI::OnStart() {
  animal.Start(wander, "W", 20);
  GameManager::OneDeath = false;
}

void AttackingBeastAI::OnFrame() {
  PlayerDistance = animal.PlayerDistance();
  if (GameManager::PlayerDeath || (PlayerDistance > 30 && !GameManager::OneDeath)) {
    wander.Step(*this, *animal.agent);
  } else {
    animal.agent->SetDestination(animal.MainCam->Position());
    PlayerDistance > 10 ? Run() : Attack();
  }
  // The fifth body hit makes this 5 > 4. `Die` then disables the component, which keeps the check
  // from killing it again.
  if (HitBody > 4) BodyDeath();
}

void AttackingBeastAI::walk() {
  animal.Act("Walk", 2);
  animal.Sound({});
}

void AttackingBeastAI::Rest(std::string_view clip) {
  animal.Act(clip, 0);
  animal.Sound(IdleSound);
}

void AttackingBeastAI::Run() {
  animal.Act("Run", 6, 1.5F);
  animal.Sound(RunSound);
}

void AttackingBeastAI::Attack() {
  animal.Sound(AttackSound);
  animal.Act("Attack", 0);
  creature::Face(object, animal.MainCam->Position());
  // It mauls by the frame, and frames go on behind the pause panel.
  if (time::Delta() > 0) LevelLink{animal._GameManager}.HurtPlayer(0.4F);
}

void AttackingBeastAI::Die(HitZone zone) {
  if (AnimalCam) Start(DeathCam());
  animal.Sound({});
  animal.DieAsTarget(zone);
  SetEnabled(false);
}

Routine AttackingBeastAI::DeathCam() {
  AnimalCam->SetEnabled(true);
  // Four seconds end before the five after which `DieAsTarget` has the body removed.
  co_await Seconds(4);
  AnimalCam->SetEnabled(false);
}

}  // namespace fern
