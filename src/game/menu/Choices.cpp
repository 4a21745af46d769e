/*
 * Helpers that menu lists share for showing a choice, moving the scroll bar and reading the stored
 * creature.
 */
#include "game/menu/Choices.h"

#include "engine/store/Store.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"

namespace fern::choices {

void ShowOne(std::span<const Ref<Object>> entries, int chosen) {
  // With three entries and chosen 1, only the middle one shows; -1 matches none.
  for (int i = 0; i < std::ssize(entries); ++i) entries[i]->SetActive(i == chosen);
}

void MarkOne(std::span<const Ref<Object>> entries, int mark, int chosen) {
  for (int i = 0; i < std::ssize(entries); ++i) entries[i]->Child(mark).SetActive(i == chosen);
}

void Step(Scrollbar& bar, std::string_view button, float step) {
  // Other button names leave the bar alone.
  if (button == "Next") bar.SetValue(bar.Value() + step);
  if (button == "Previous") bar.SetValue(bar.Value() - step);
}

int Creature() { return CreatureIndex(store::GetString(keys::Animal)).value_or(0); }

}  // namespace fern::choices
