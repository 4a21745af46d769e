/*
 * Turns the walker's pace into a step count that drives both the bob and the footstep sounds, so
 * that the two keep time.
 */
#include "kit/ViewBob.h"

#include "engine/audio/AudioSource.h"
#include "kit/Walker.h"

namespace fern {

void ViewBob::OnFrame() {
  footsteps->volume = volume();
  const float pace = walker->grounded ? walker->Speed() / walker->walkSpeed : 0;
  const int stepsBefore = static_cast<int>(steps);
  steps += 2.1F * std::sqrt(pace) * time::Delta();
  strength = MoveTowards(strength, pace, 5 * time::Delta());
  // At each whole step the view is at its lowest and furthest to one side, just as the footstep
  // sounds.
  offset = Vec2(0.035F * std::cos(steps * Pi), -0.02F * std::cos(steps * 2 * Pi)) * strength;
  if (static_cast<int>(steps) != stepsBefore && footsteps->volume > 0 && !stepSounds.empty()) {
    footsteps->PlayOneShot(stepSounds[stepsBefore % stepSounds.size()]);
  }
}

}  // namespace fern
