/*
 * Answers the second network's requests with the game's own screens. Listeners are called through
 * Later, so that no answer arrives from inside the request itself.
 */
#include "clients/ads/HousePlacementNetwork.h"

#include "engine/os/Os.h"
#include "engine/os/Threads.h"

namespace fern {

// The reference is tested when the call runs, not when it is posted. If the component is gone by
// then, the call is dropped, and with it any use of a captured `this`.
void HousePlacementNetwork::Later(std::function<void()> call) {
  MainThread::Post([self = Ref(this), call = std::move(call)] {
    if (self) call();
  });
}

void HousePlacementNetwork::Initialize(const std::string& /*gameId*/, bool /*testMode*/,
                                       InitializationListener& listener) {
  Later([this, &listener] {
    initialized = true;
    listener.OnInitializationComplete();
  });
}

void HousePlacementNetwork::Load(const std::string& placement, LoadListener& listener) {
  Later([placement, &listener] {
    // Looked up when the posted call runs, so it reflects the connection at that moment.
    if (os::IsReachable()) return listener.OnAdLoaded(placement);
    listener.OnAdFailedToLoad(placement, {"NO_FILL", "no network"});
  });
}

void HousePlacementNetwork::Show(const std::string& placement, ShowListener& listener) {
  const auto closed = [this, placement, &listener](bool watched) {
    const ShowCompletion state = watched ? ShowCompletion::Completed : ShowCompletion::Skipped;
    Later([placement, state, &listener] { listener.OnShowComplete(placement, state); });
  };
  // The screen opens at once; only the news of it is posted.
  const bool opened = screens->Open(
      placement == rewardedPlacement ? screens->rewarded : screens->interstitial, closed);
  Later([placement, opened, &listener] {
    if (opened) return listener.OnShowStart(placement);
    listener.OnShowFailure(placement, {"ALREADY_SHOWING", "an ad is already showing"});
  });
}

}  // namespace fern
