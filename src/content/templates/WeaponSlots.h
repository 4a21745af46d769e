#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class FPSPlayer;
class PlayerWeapons;

namespace content {

// Fills `holder` with the empty hands and the eighteen guns. With `canSwitch` the player owns the
// two free guns, and whatever the scene's start adds; without, any gun can be the first and none
// can be switched to.
PlayerWeapons& AddWeaponSlots(Object& holder, FPSPlayer& player, bool canSwitch);

}  // namespace content
}  // namespace fern
