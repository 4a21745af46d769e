/*
 * Wanders until it is shot, which shows the scolding, makes it fall and disables the component.
 */
#include "game/combat/creatures/OtherAnimalAI.h"

namespace fern {

void OtherAnimalAI::OnStart() {
  animal.Start(wander, "P", 7);
  Death = false;
}

void OtherAnimalAI::OnFrame() {
  if (!Death) wander.Step(*this, *animal.agent);
}

void OtherAnimalAI::BodyDeath() {
  Death = true;
  animal.Say(animal.ShotText, "Ooop! YOU HAVE NOT KILLED THE SELECTED ANIMAL ", colors::Red);
  // Only text: no score changes here.
  animal.Say(animal.ScoreText, "-10", colors::Red);
  animal.Fall("death");
  SetEnabled(false);
}

}  // namespace fern
