#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace fern {

class Image;

// Waits until the bar, as read by `fill`, has passed 0.9, and then brings the scene in.
Routine LoadBehindBar(std::function<float()> fill, std::string sceneName);
Routine LoadBehindBar(Ref<Image> bar, std::string sceneName);

// One frame's share of a bar that fills in three seconds, also while time stands still.
void FillLoadingBar(Image& bar);

}  // namespace fern
