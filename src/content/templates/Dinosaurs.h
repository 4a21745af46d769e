#pragma once

#include "engine/scene/Scene.h"

namespace fern::content {

// The modes' dinosaurs bite from different distances, and are built to suit.
enum class Arena { Hunting, Survival };

// The roster's dinosaur, with an AttackingAI. The survival scene must give each copy its
// `wander.WayPoints` and the two handles of its `feedback`.
Template Dinosaur(int rosterIndex, Arena arena);
// Starts making its mesh and clips.
void PrepareDinosaur(int rosterIndex, Arena arena);

}  // namespace fern::content
