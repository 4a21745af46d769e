/*
 * Turns a settled carousel card into the creature to hunt. Each card watches its own scale and,
 * once enlarged and at rest, passes its roster key to the selection. That looks the key up and
 * uses the index for the level screen, the stat bars and the gun restriction, then saves the key,
 * from which level locking later finds the creature.
 */
#include "game/selection/AnimalSelection.h"

#include "engine/store/Store.h"
#include "game/menu/Choices.h"
#include "game/menu/MenuManager.h"
#include "game/menu/ScrollViewHandler_SnapRect.h"
#include "game/menu/UIManager.h"
#include "game/selection/LevelSelection.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

struct Features {
  float power, speed, weight, complexity;
  bool forbidden;
  bool hidesExtras = true;
};

// Indexed by CreatureIndex, so the rows must stay in roster order. The last two rows set
// hidesExtras to false and leave the extra objects alone.
constexpr std::array<Features, CreatureCount> CreatureFeatures{{
    {0.2F, 0.9F, 0.4F, 0.3F, false},
    {0.8F, 0.3F, 0.6F, 0.5F, true},
    {0.7F, 0.6F, 0.7F, 0.9F, false},
    {0.1F, 1.0F, 0.2F, 0.2F, false},
    {1.0F, 0.8F, 0.7F, 0.9F, true},
    {0.7F, 0.6F, 1.0F, 0.7F, true},
    {1.0F, 0.2F, 1.0F, 0.8F, true, false},
    {0.5F, 0.6F, 0.4F, 0.5F, true, false},
}};

}  // namespace

void AnimalSelection::OnStart() {
  if (store::GetInt(keys::PlayCount1) == 0) store::SetInt(keys::PlayCount1, 1);
}

void AnimalSelection::SelectAnimal(std::string_view Animal) {
  const std::optional<int> creature = CreatureIndex(Animal);
  if (!creature) return;
  const Features& features = CreatureFeatures[*creature];
  _LevelSelection->ShowFamily(*creature);
  MenuManager::Forbidden = features.forbidden;
  ShowFeatures(*creature);
  for (const Ref<Object>& extra : {dino3, dino4}) {
    if (extra && features.hidesExtras) extra->SetActive(false);
  }
  store::SetString(keys::Animal, Animal);
}

void AnimalSelection::ShowFeatures(int creature) {
  const Features& features = CreatureFeatures[creature];
  Power->SetFillAmount(features.power);
  Speed->SetFillAmount(features.speed);
  Weight->SetFillAmount(features.weight);
  Complexity->SetFillAmount(features.complexity);
}

void AnimalSelection::animalSlider(std::string_view Button) {
  choices::Step(*ButtonSlider, Button, 0.228F);
}

void AnimalSelection::GoForHunt() { scene::Load(scenes::Jungle); }

// The isSlelected latch makes a card choose once per enlargement rather than every frame. Choosing
// waits until scrolling and dragging have stopped, so cards passing through the centre are
// ignored, but shrinking deselects at once.
void AnimalSelectionBtn::OnFrame() {
  const bool enlarged = object.LocalScale().y > 1;
  const bool atRest =
      !ScrollViewHandler_SnapRect::StartScroll && !ScrollViewHandler_SnapRect::draging;
  if (enlarged && !isSlelected && atRest) {
    SetSelected(true);
    animalSlelction->SelectAnimal(selectedAnimalName);
  } else if (!enlarged && isSlelected) {
    SetSelected(false);
  }
}

void AnimalSelectionBtn::SetSelected(bool selected) {
  SelectedCard = isSlelected = selected;
  object.Child(0).SetActive(selected);
}

// Setting the latch first keeps OnFrame from choosing the creature again while the card stays
// enlarged.
void AnimalSelectionBtn::ShowZoomCard(int index) {
  isSlelected = true;
  UIManager::instace->ModeSlectionButtonClicked(index);
  store::SetString(keys::Animal, selectedAnimalName);
  store::SetInt(keys::DinoIndex, index);
}

}  // namespace fern
