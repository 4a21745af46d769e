#pragma once

#include "engine/scene/Scene.h"
#include "game/combat/creatures/FlameAI.h"

namespace fern::content {

// The scene must give each copy its `player` and the two handles of its `feedback`.
Template FireBreather(FlameAI::Dinotype kind);
// Starts making its mesh and clips.
void PrepareFireBreather(FlameAI::Dinotype kind);

}  // namespace fern::content
