/*
 * Opens ads and the consent form one at a time, counts down the rewarded video and passes the
 * answer back to the opener.
 */
#include "clients/ads/HouseScreens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fern {

void HouseScreen::Answer(bool answer) {
  Destroy(object);
  // Emptied as it is called, so a second Answer reports nothing.
  if (closed) std::exchange(closed, nullptr)(answer);
}

void HouseScreen::OnHeldFrame() {
  shown += time::RealDelta();
  ShowCountdown();
}

void HouseScreen::ShowCountdown() {
  // Screens with no time to watch may leave the references below unset.
  if (seconds <= 0) return;
  // Rounded up: 29.2 of 30 seconds shown still reads 1.
  countdown->text = fmt::format("Reward in {:.0f}", std::ceil(std::max(seconds - shown, 0.0F)));
  progress->SetFillAmount(shown / seconds);
  whileRunning->SetActive(!IsWatched());
  onceWatched->SetActive(IsWatched());
}

const Template& HouseScreens::For(AdFormat format) const {
  if (format == AdFormat::Rewarded) return rewarded;
  return format == AdFormat::AppOpen ? appOpen : interstitial;
}

bool HouseScreens::Open(const Template& screen, std::function<void(bool)> closed) {
  if (open) return false;
  open = Spawn(screen, object).Get<HouseScreen>();
  open->closed = std::move(closed);
  return true;
}

}  // namespace fern
