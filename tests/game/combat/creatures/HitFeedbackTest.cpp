/*
 * Sets a creature class's shared slot counters to 20, as if used up, then enters a level and
 * expects its creatures to hold both texts.
 */
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/creatures/VelociraptorAI.h"
#include "support/Survival.h"

namespace fern {
namespace {

template <class AI>
void ExpectSlotsAfterTwentyWereUsed(Survival& survival) {
  AI::shotTextCounter = AI::scoreTextCounter = 20;
  survival.Enter(20);
  const auto creatures = FindAll<AI>();
  // Without this, a level with none of them would pass unchecked.
  ASSERT_FALSE(creatures.empty());
  for (const Ref<AI>& creature : creatures) {
    EXPECT_TRUE(creature->feedback.shotTextToShow && creature->feedback.scoreTextToShow);
  }
}

TEST(HitFeedback, EveryLevelHandsOutTheSlotsAfresh) {
  Survival survival(1);
  ExpectSlotsAfterTwentyWereUsed<AttackingAI>(survival);
  ExpectSlotsAfterTwentyWereUsed<VelociraptorAI>(survival);
  ExpectSlotsAfterTwentyWereUsed<FlameAI>(survival);
}

}  // namespace
}  // namespace fern
