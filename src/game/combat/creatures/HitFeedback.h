#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/combat/creatures/HitZone.h"

namespace fern {

// A dinosaur's blood, and its two slots in the heads-up display: a picture of where it was hit and
// the points. Each creature class hands out the slots with a pair of counters of its own.
struct HitFeedback {
  // The parents of the slots. The survival scene sets them; hunting creatures look them up.
  Ref<Object> shotTextHandle;
  Ref<Object> scoreTextHandle;
  Ref<Object> shotTextToShow;
  Ref<Object> scoreTextToShow;
  Sprite headShotSprite;
  Sprite bodyShotSprite;
  Template BloodFX;

  // Survival: takes the next of the twenty slots under each handle.
  void TakeSlots(int& shotCounter, int& scoreCounter);
  // Hunting: once the level runs, finds the handle and takes the next of its first `slots`.
  void FindShotSlot(int& counter, int slots);
  void FindSlots(int& shotCounter, int& scoreCounter);

  // Shows what the creature has a slot for.
  void Show(HitZone zone, int points) const;
  void Bleed(const Object& creature) const;
};

// Frees the slots of every creature class, at the start of a level.
void ResetFeedbackSlots();

}  // namespace fern
