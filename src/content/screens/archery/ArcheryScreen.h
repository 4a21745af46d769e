#pragma once

#include <span>

#include "content/templates/TowerRaiders.h"
#include "game/archery/TDManager.h"

namespace fern::content {

// The whole interface of the archery scene, wired to its controller. The minimap looks the way that
// `viewer` does.
void AddArcheryScreen(TDManager& level, std::span<const TowerRaider> raiders, float towerHealth,
                      Object& viewer);

// Its parts.
void AddArrowButtons(TDManager& level, Object& parent);
void AddTutorialPanel(TDManager& level, Object& canvas);

// For any lesson with the bow: a line of advice, and a hand that shows the drag.
void AddHint(Object& panel, std::string_view name, std::string text, const Placement& placement);
Object& AddDraggingHand(Object& panel);

}  // namespace fern::content
