// The special arrows and their buttons.
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/archery/MainGameData.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/legacy/Manager.h"

namespace fern {
namespace {

void MarkButton(Object& button, bool chosen, Color outline, Vec3 scale) {
  button.Get<Image>()->color = outline;
  button.SetLocalScale(scale);
  button.FindChild("deselect icon")->SetActive(chosen);
}

}  // namespace

// Null without an archer, so callers have to check.
Ref<PlayerArcher> Manager::Archer() const {
  return playerArcher ? playerArcher->Get<PlayerArcher>() : nullptr;
}

void Manager::InitializeSpecialArrows() {
  const Ref<Object> row = Find("special arrow buttons");
  // Without the row buttonsTime stays empty, and updateSpecialArrows has no buttons to update.
  if (!row) return;
  for (int index = 0; specialArrow & entry : data->specialArrows) {
    Object& copy = Spawn(button, *row);
    copy.name = std::to_string(index);
    // Read before any button is enlarged, because resetButtonOutline restores this size. The
    // buttons share one value, the last copy's.
    scale = copy.LocalScale();
    copy.FindChild("button")->Get<Image>()->sprite = entry.image;
    // The index bound here is the entry's place in data->specialArrows and in buttonsTime, so the
    // three must keep the same order.
    copy.FindChild("button")->Get<Button>()->OnClick(this, &Manager::changeArrow, index++);
    copy.FindChild("loading bar")->Get<Image>()->color = data->buttonLoadingColor;
    entry.button = copy;
    buttonsTime.push_back(0);
  }
  resetButtonOutline();
  // He goes back to plain arrows after a shot, and the button has to show it.
  if (Archer()) Archer()->afterShot.Add(Bind(Ref(this), &Manager::changeArrow, -1));
}

void Manager::updateSpecialArrows() {
  for (size_t i = 0; i < buttonsTime.size(); ++i) {
    const specialArrow& entry = data->specialArrows[i];
    // Capped at the delay, so the time reaches it exactly and the button stays ready.
    buttonsTime[i] = std::min(buttonsTime[i] + time::Delta(), entry.delay);
    const bool ready = buttonsTime[i] >= entry.delay;
    entry.button->FindChild("button")->Get<Button>()->interactable = ready;
    Image& bar = *entry.button->FindChild("loading bar")->Get<Image>();
    // After 3 seconds of a delay of 4 the bar is at 0.75. A delay of 0 is ready at once and never
    // divides.
    bar.SetFillAmount(ready ? 1 : buttonsTime[i] / entry.delay);
    if (ready) bar.color = data->buttonReadyColor;
  }
  // He drops it whenever a finger lifts, even the one that has just chosen it.
  if (selectedArrow >= 0 && Archer()) Archer()->arrow = data->specialArrows[selectedArrow].arrow;
}

void Manager::changeArrow(int arrowIndex) {
  const Ref<PlayerArcher> archer = Archer();
  if (!archer) return;
  // Every button is reset first, so at most one is left marked.
  resetButtonOutline();
  // With 2 selected, choosing 2 gives -1 and choosing 1 gives 1. The -1 sent after a shot gives -1
  // whatever was selected.
  selectedArrow = arrowIndex == selectedArrow ? -1 : arrowIndex;
  const specialArrow* chosen = selectedArrow < 0 ? nullptr : &data->specialArrows.at(selectedArrow);
  archer->arrow = chosen ? chosen->arrow : data->defaultArrow;
  // Without a special arrow the line returns to the archer's own colour.
  archer->lineRenderer->material.color = chosen ? chosen->lineColor : archer->defaultLineColor;
  // Enlarged from the saved scale, not the current one, so repeated choices don't add up.
  if (chosen) MarkButton(*chosen->button, true, data->selectedButtonOutlineColor, scale * 1.1F);
}

void Manager::resetButtonOutline() {
  for (const specialArrow& entry : data->specialArrows) {
    // An entry has no button until its copy has been spawned.
    if (entry.button) MarkButton(*entry.button, false, data->buttonOutlineColor, scale);
  }
}

}  // namespace fern
