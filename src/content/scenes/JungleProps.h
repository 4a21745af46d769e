#pragma once

#include "engine/scene/Object.h"

// The small things that the jungle has beside its level.
namespace fern::content {

// The black sheet that lifts when the level opens, and behind which the player is put in place.
void AddOpeningFade(Object& canvas);
// Tells a player who walks into the unseen wall why the way ends there.
void AddEdgeNotice(Object& gamePanel);
// A dead tree that leans over the fourth lookout's trail, or away from it when a hunt starts there.
void AddLeaningTree();

void PrepareJungleProps();

}  // namespace fern::content
