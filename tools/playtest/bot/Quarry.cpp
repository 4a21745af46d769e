/*
 * Lists the creatures of the loaded level in one common form, by asking for each kind of creature
 * component in turn. A kind that the level lacks adds nothing, so the same function serves levels
 * of different modes.
 */
#include "playtest/bot/Quarry.h"

#include "engine/store/Store.h"
#include "game/archery/TDDinoAI.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/creatures/AttackingBeastAI.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/creatures/OtherAnimalAI.h"
#include "game/combat/creatures/SurvivalAI.h"
#include "game/combat/creatures/VelociraptorAI.h"
#include "game/shared/Keys.h"

namespace fern::playtest {

// A hunted creature's component switches itself off at its death.
std::vector<Quarry> LivingQuarry() {
  std::vector<Quarry> all;
  const std::string hunted = store::GetString(keys::Animal);
  ForEachLive<AttackingAI>([&](AttackingAI& ai) {
    // In hunting, one of this kind counts only if its name is the stored one; in survival each of
    // them does.
    const bool wanted = scenes::InSurvival() || ai.myDinoName == hunted;
    all.push_back({ai.object, ai.HealthBar->FillAmount(), wanted});
  });
  ForEachLive<FlameAI>([&](FlameAI& ai) {
    all.push_back({ai.object, ai.HealthBar->FillAmount()});
  });
  // These keep the defaults of Quarry: full health, wanted and not harmless.
  const auto addPlain = [&](Component& ai) { all.push_back({ai.object}); };
  ForEachLive<VelociraptorAI>(addPlain);
  ForEachLive<AttackingBeastAI>(addPlain);
  ForEachLive<SurvivalAI>(addPlain);
  ForEachLive<OtherAnimalAI>([&](Component& ai) {
    all.push_back({ai.object, 1, /*wanted=*/false, /*harmless=*/true});
  });
  ForEachLive<TDDinoAI>([&](TDDinoAI& ai) {
    // Death is read from a flag here.
    if (!ai.Die) all.push_back({ai.object, Clamp01(ai.CurrentHealth / ai.StartHealth)});
  });
  return all;
}

}  // namespace fern::playtest
