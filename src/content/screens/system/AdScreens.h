#pragma once

#include "clients/ads/HouseScreens.h"

namespace fern::content {

// Gives the built-in ad clients their looks: ads for the game's own modes, and the consent form.
void DressHouseScreens(HouseScreens& screens);

}  // namespace fern::content
