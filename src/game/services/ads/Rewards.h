#pragma once

#include <functional>

#include "engine/scene/Event.h"
#include "game/shared/AdTypes.h"

namespace fern {

// On a reward button, bound before the request: says what the next finished video pays.
class SetRewardType : public Component {
 public:
  RewardAdType currentRewardAdType = RewardAdType::FixedCoins;

  void SetCurrentRewardAdType();
};

// Each scene's controller says, when it is created, which rewards it pays. A payer ends with its
// component, so a video that finishes in a scene without one pays nothing.
namespace rewards {

void SetPayer(RewardAdType type, Component& payer, std::function<void()> pay);

// rewards::PayWith(RewardAdType::Mp5Skin, *this, &GameManager::GiveGunSkin, false);
template <class T, class Method, class... Fixed>
void PayWith(RewardAdType type, T& payer, Method method, Fixed... fixed) {
  SetPayer(type, payer, Bind(Ref(payer), method, fixed...));
}

enum class AdFreeStep { Counted, Started, Ignored };

// Counts one video toward the ad-free day. The fifth starts it and hides the banner.
AdFreeStep CountAdFreeVideo();
// "3/5".
std::string AdFreeProgress();

}  // namespace rewards
}  // namespace fern
