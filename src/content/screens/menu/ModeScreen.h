#pragma once

#include "content/screens/menu/MenuScreens.h"

namespace fern::content {

// A mode's picture, on its card and on its level screen. Gives the plate that it stands on.
Image& AddModePicture(Ref<Object> parent, UIManager::PlayMode mode, const Placement& placement);

}  // namespace fern::content
