/*
 * Declares a placement network that shows the game's own screens, with the placement's name
 * deciding between the rewarded and the interstitial one.
 */
#pragma once

#include "clients/ads/HouseScreens.h"
#include "clients/ads/PlacementNetwork.h"

namespace fern {

// The built-in second network.
class HousePlacementNetwork : public PlacementNetwork {
 public:
  // Must be set before the first Show, which uses it without a check.
  Ref<HouseScreens> screens;
  // Every other placement is an interstitial.
  std::string rewardedPlacement;

  bool IsInitialized() const override { return initialized; }
  void Initialize(const std::string& gameId, bool testMode,
                  InitializationListener& listener) override;
  void Load(const std::string& placement, LoadListener& listener) override;
  void Show(const std::string& placement, ShowListener& listener) override;

 private:
  void Later(std::function<void()> call);

  // Set in a posted call, so still false when Initialize returns.
  bool initialized = false;
};

}  // namespace fern
