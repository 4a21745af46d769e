#pragma once

#include "engine/scene/Object.h"

// Which creature takes a hit on a collider, and how much of its health that costs. The collider's
// tag decides; a tag whose creature is not where it should be does nothing.
namespace fern {

bool IsDinosaurBox(const Object& box);

// A shot into a dinosaur's head or body. `longGun` is a sniper or a rifle.
void ShootDinosaur(const Object& box, float damage, bool longGun);
// A shot into a box of a beast, of prey or of a harmless animal.
void ShootOlderCreature(const Object& box);
// The kit's arrow, which cuts no health bar.
void StickArrowIn(const Object& box);
// The kill camera's bullet, which takes all that is left.
void KillDinosaur(const Object& box);

// Whether the next kill is the last target of that level, if there is one.
template <class Controller>
bool OneKillFromWinning(Ref<Controller> level) {
  return level && Controller::AnimalKilled == level->TotalAnimal - 1;
}

}  // namespace fern
