/*
 * Finds the chosen archer by the index in the store.
 */
#include "game/archery/MainGameData.h"

#include "engine/store/Store.h"
#include "game/shared/Keys.h"

namespace fern {

const Character* MainGameData::SelectedCharacter() const {
  // The cast turns a negative number into a huge one, so one comparison refuses both ends: with 3
  // archers, -1 and 3 both give null.
  const auto index = static_cast<size_t>(store::GetInt(keys::selectedCharacter));
  return index < characters.size() && characters[index].character ? &characters[index] : nullptr;
}

const Character& MainGameData::SelectedOrFirstCharacter() const {
  const Character* selected = SelectedCharacter();
  // at() throws if the list is empty.
  return selected ? *selected : characters.at(0);
}

}  // namespace fern
