/*
 * Each handler copies the unit for its current state into the id field on AdsManager, then moves
 * that state on. Ordinary and splash interstitials rotate independently. AdsManager::Instance must
 * exist before either handler is called.
 */
#pragma once

#include "game/services/ads/AdsManager.h"

namespace fern {

// Rotates the first network's interstitial units through three alternatives, from the next load on.
class HandleMultipleAdIds : public Component {
 public:
  // The enumerator's value is the index into the units passed to Rotate, so both must keep the
  // same order.
  enum class InterstitialAdIdState { InterstitialHigh, InterstitialMedium, InterstitialLow };
  enum class SplashInterstitialAdIdState {
    SplashInterstitialHigh,
    SplashInterstitialMedium,
    SplashInterstitialLow
  };

  InterstitialAdIdState CurrentState{};
  SplashInterstitialAdIdState SplashCurrentState{};

  void HandleInterstitialId() {
    AdsManager& ads = *AdsManager::Instance;
    ads.admobInterstitialId = Rotate(
        CurrentState,
        {ads.admobInterstitialIdHigh, ads.admobInterstitialIdMedium, ads.admobInterstitialIdLow});
  }

  void HandleSplashInterstitialId() {
    AdsManager& ads = *AdsManager::Instance;
    ads.admobInterstitialOneTimeShowId =
        Rotate(SplashCurrentState,
               {ads.admobInterstitialOneTimeShowIdHigh, ads.admobInterstitialOneTimeShowIdMedium,
                ads.admobInterstitialOneTimeShowIdLow});
  }

 private:
  template <class State>
  static std::string Rotate(State& state, const std::array<std::string, 3>& units) {
    const auto index = static_cast<size_t>(state);
    // The state moves on before the unit is returned: at index 2 the third unit is returned and (2
    // + 1) % 3 = 0 starts again from the first.
    state = static_cast<State>((index + 1) % units.size());
    return units.at(index);
  }
};

}  // namespace fern
