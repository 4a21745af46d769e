#pragma once

#include "engine/scene/Scene.h"
#include "game/combat/creatures/VelociraptorAI.h"

namespace fern::content {

// A raptor of one of the variants that move.
Template Raptor(VelociraptorAI::DinoMovement variant);
// Starts making its mesh and clips.
void PrepareRaptor(VelociraptorAI::DinoMovement variant);

// Lays out what its variant needs, beside the raptor: the path from where it stands towards the
// player, over level ground, and the trigger boxes on it.
void AddRaptorPath(VelociraptorAI& raptor, const Object& playerStart);

}  // namespace fern::content
