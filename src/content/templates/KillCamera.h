#pragma once

#include "game/combat/killcam/FireBullet.h"

namespace fern::content {

// The level's launcher, with its two bullets.
FireBullet& AddKillCamera();

}  // namespace fern::content
