/*
 * Turns the counts that a gun keeps here into two short strings, late in the frame.
 */
#include "kit/AmmoText.h"

#include "engine/ui/Text.h"

namespace fern {

void AmmoText::OnLateFrame() {
  const Shown now{offset != Vec2(), showMags, magazine, reserve};
  if (std::exchange(shown, now) == now) return;
  if (now.hidden) return Show("", "");
  if (!showMags) return Show(std::to_string(reserve), "");
  Show(std::to_string(magazine), "/ " + std::to_string(reserve));
}

void AmmoText::OnDisable() {
  // Forgets the last state, so the first late frame after enabling writes both texts even if no
  // count has changed.
  shown.reset();
  Show("", "");
}

void AmmoText::Show(const std::string& inGun, const std::string& inReserve) const {
  if (magazineText) magazineText->text = inGun;
  if (reserveText) reserveText->text = inReserve;
}

}  // namespace fern
