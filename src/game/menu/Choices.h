#pragma once

#include <span>

#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"

// What the menu's lists have in common.
namespace fern::choices {

// Shows one entry and hides the others; an index outside the list hides them all.
void ShowOne(std::span<const Ref<Object>> entries, int chosen);
// The same for a mark that each entry has as its child number `mark`.
void MarkOne(std::span<const Ref<Object>> entries, int mark, int chosen);
// Moves a list's scroll bar for its "Next" or "Previous" button.
void Step(Scrollbar& bar, std::string_view button, float step);

// The roster index of the stored creature, or the first creature's if the save names none.
int Creature();

}  // namespace fern::choices
