/*
 * Shows a hunting level's mission by hiding the text, then typing it out letter by letter before
 * the button appears. It reads the target from the GameManager on the same object, so that must be
 * set by the time DOStart runs.
 */
#include "game/levelflow/ObjectiveManager.h"

#include "engine/ui/Text.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/CreatureRoster.h"

namespace fern {
namespace {

// In roster order.
constexpr std::array<std::string_view, CreatureCount> Quarries{
    "Raptor",           "angry Ankylosaurus",      "two headed dinosaur Orthros",
    "huge Trex",        "humangous Triceratops",   "angry Ovi",
    "fast moving Dilo", "mad killer Velociraptor",
};

}  // namespace

void ObjectiveManager::OnStart() {
  missionObjective->object.SetActive(false);
  After(3, &ObjectiveManager::DOStart);
}

void ObjectiveManager::DOStart() {
  missionObjective->object.SetActive(true);
  const GameManager& level = *object.Get<GameManager>();
  for (int i = 0; i < CreatureCount; ++i) {
    // Matches by template name; the index found also picks the wording in Quarries, so both must
    // keep the same order.
    if (CreatureRoster[i].templateName != level.ground.AnimalToBeSpawned.name) continue;
    SetObjective(fmt::format("Kill {} {}", level.TotalAnimal, Quarries[i]));
  }
}

void ObjectiveManager::SetObjective(std::string Objective) {
  Start(PlayObjectiveText(std::move(Objective), 0.1F));
}

Routine ObjectiveManager::PlayObjectiveText(std::string Objective, float speed) {
  for (const char letter : Objective) {
    missionObjective->text += letter;
    // Real time, so typing goes on while the game clock is stopped.
    co_await RealSeconds(speed);
  }
  ObjectiveButton->SetActive(true);
}

}  // namespace fern
