#pragma once

#include "engine/store/Store.h"
#include "game/shared/Keys.h"

namespace fern {

// Until its one creature has been shot, the archery scene is a lesson: no clock, no damage, no end.
inline bool InArcheryTutorial() { return store::GetInt(keys::Tutorial) == 0; }

// What the children of the tutorial panel are.
enum TutorialChild { OpeningHint, TapHint, AimHint, EndVeil, EndDialogue };

}  // namespace fern
