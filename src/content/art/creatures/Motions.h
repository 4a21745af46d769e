#pragma once

#include "content/art/creatures/Stance.h"
#include "engine/core/Asset.h"

// Each clip of a creature, worked out from its build. Measures are those of the anatomy.
namespace fern::art::motions {

// Where the snout is to be when the jaws close, from the ground under the hips.
struct Prey {
  float distance = 0;
  float height = 0;
  bool watching = false;
};

Clip Walk(const Rig& rig, float speed);
Clip Run(const Rig& rig, float speed);
Clip Stagger(const Rig& rig, float speed);
Clip Attack(const Rig& rig, Prey prey, bool leaps);
Clip Jump(const Rig& rig);
Clip Leap(const Rig& rig, float runSpeed, bool fromRun, float stride);

Clip LookAbout(const Rig& rig);
Clip Forage(const Rig& rig);
Clip Alert(const Rig& rig);
Clip Crouch(const Rig& rig);
Clip Roar(const Rig& rig);
Clip Breath(const Rig& rig);
Clip Hurt(const Rig& rig);
Clip Death(const Rig& rig);

// How far ahead of the hips the snout gets when it bites at that height without a step.
float BiteReach(const Rig& rig, float height);

// What they are made of.

// Made once a species: what of it must stay out of the ground.
Asset<Outline> OutlineOf(const Rig& rig);
Clip Perform(const Rig& rig, float length, Wrap wrap, const Motion& motion);
// Standing at ease, `breaths` breaths into the clip.
Stance AtEase(const Rig& rig, float breaths);
// Lowers the front by `amount`: 1 is as far as it goes, and negative rears up.
void Stoop(Stance& stance, const Rig& rig, float amount);
// The stoop that brings the snout nearest to that height.
float StoopTo(const Rig& rig, float height);
// The jolt of a hit taken `seconds` ago.
void Flinch(Stance& stance, const Rig& rig, float seconds);

}  // namespace fern::art::motions
