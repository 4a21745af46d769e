#pragma once

#include "engine/scene/Object.h"

namespace fern {

class Text;

// After `wait` seconds, counts the text from one amount to the other in two more; all in real time.
// `cashAnim`, if there is one, shows meanwhile.
Routine AddTotalCoinsText(Ref<Text> cashText, int currentCoins, int afterCoins, float wait,
                          Ref<Object> cashAnim = {});

// The double-coins reward: pays the level's score once more and counts the panel up to the sum.
void PayScoreAgain(Component& controller, int score, Ref<Text> scoreText, Ref<Object> cashAnim,
                   Ref<Object> doubleCoinsBtn);

}  // namespace fern
