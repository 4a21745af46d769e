/*
 * Gives each creature a picture slot and a points slot in the heads-up display and fills them when
 * it is hit. Slots are the children of a handle object, handed out in order by counters that the
 * callers pass in. Survival creatures take theirs from handles already set, while hunting ones
 * look the handles up by name first. Show then uses whichever slots were obtained.
 */
#include "game/combat/creatures/HitFeedback.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/creatures/VelociraptorAI.h"
#include "game/combat/weapons/SmoothMouseLook.h"

namespace fern {
namespace {

constexpr int SurvivalSlots = 20;
constexpr int SharedHuntingSlots = 9;

// Returns nothing, and leaves the counter alone, without a handle or once the slots run out: with
// 20 allowed but 12 children, the thirteenth caller gets none.
Ref<Object> TakeSlot(Ref<Object> handle, int& counter, int slots) {
  if (!handle || counter >= std::min(slots, handle->ChildCount())) return {};
  Object& slot = handle->Child(counter++);
  slot.SetActive(true);
  return slot;
}

// False once the handle is known, and before the level runs.
bool FindHandle(Ref<Object>& handle, std::string_view name) {
  if (handle || !SmoothMouseLook::fpsCameraStart) return false;
  // Returns true even if the search finds nothing. TakeSlot copes with the empty handle, and the
  // next call searches again.
  handle = Find(name, Hidden::Include);
  return true;
}

void PopUp(Graphic& graphic) {
  graphic.SetEnabled(true);
  if (const auto animator = graphic.object.Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Restart();
  }
}

}  // namespace

// The counters are static and outlive a level, so without this the next one would go on counting
// from where the last stopped.
void ResetFeedbackSlots() {
  AttackingAI::shotTextCounter = AttackingAI::scoreTextCounter = 0;
  VelociraptorAI::shotTextCounter = VelociraptorAI::scoreTextCounter = 0;
  FlameAI::shotTextCounter = FlameAI::scoreTextCounter = 0;
}

void HitFeedback::TakeSlots(int& shotCounter, int& scoreCounter) {
  shotTextToShow = TakeSlot(shotTextHandle, shotCounter, SurvivalSlots);
  scoreTextToShow = TakeSlot(scoreTextHandle, scoreCounter, SurvivalSlots);
}

void HitFeedback::FindShotSlot(int& counter, int slots) {
  if (FindHandle(shotTextHandle, "ShotTextHandle")) {
    shotTextToShow = TakeSlot(shotTextHandle, counter, slots);
  }
}

void HitFeedback::FindSlots(int& shotCounter, int& scoreCounter) {
  FindShotSlot(shotCounter, SharedHuntingSlots);
  if (FindHandle(scoreTextHandle, "ScoreTextHandle")) {
    scoreTextToShow = TakeSlot(scoreTextHandle, scoreCounter, SharedHuntingSlots);
  }
}

void HitFeedback::Show(HitZone zone, int points) const {
  const bool head = zone == HitZone::Head;
  if (shotTextToShow) {
    Image& image = *shotTextToShow->Get<Image>();
    image.sprite = head ? headShotSprite : bodyShotSprite;
    PopUp(image);
  }
  if (scoreTextToShow) {
    Text& text = *scoreTextToShow->Get<Text>();
    text.text = fmt::format("+{}", points);
    text.color = head ? colors::Red : colors::Green;
    PopUp(text);
  }
}

void HitFeedback::Bleed(const Object& creature) const {
  if (BloodFX) Spawn(BloodFX, creature.Position(), creature.Rotation());
}

}  // namespace fern
