/*
 * Adds coins to the stored total and animates a text towards the new amount; the payment is made
 * before the count starts, so a count that is cut short costs no coins.
 */
#include "game/levelflow/CoinCountUp.h"

#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/shared/Keys.h"

namespace fern {

Routine AddTotalCoinsText(Ref<Text> cashText, int currentCoins, int afterCoins, float wait,
                          Ref<Object> cashAnim) {
  const bool isDoubleCoins = static_cast<bool>(cashAnim);
  co_await RealSeconds(wait);
  if (isDoubleCoins) cashAnim->SetActive(true);
  for (float t = 0; t < 1; t += time::RealDelta() * 0.5F) {
    const float shown = Lerp(static_cast<float>(currentCoins), static_cast<float>(afterCoins), t);
    cashText->text = std::to_string(static_cast<int>(shown));
    co_await NextFrame();
  }
  // The last pass leaves t below 1: from 100 to 200, t = 0.995 shows 199, so the exact sum is
  // written here.
  cashText->text = std::to_string(afterCoins);
  if (isDoubleCoins) cashAnim->SetActive(false);
}

void PayScoreAgain(Component& controller, int score, Ref<Text> scoreText, Ref<Object> cashAnim,
                   Ref<Object> doubleCoinsBtn) {
  store::AddInt(keys::TotalCash, score);
  controller.Start(AddTotalCoinsText(scoreText, score, 2 * score, 1, cashAnim));
  doubleCoinsBtn->SetActive(false);
}

}  // namespace fern
