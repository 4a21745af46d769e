/*
 * Sends one hit to the receivers on the struck object itself, chosen by its layer; parents are not
 * searched. Each delivery also swells the crosshair.
 */
#include "kit/DamageReceiver.h"

#include "engine/physics/Collider.h"
#include "kit/FPSPlayer.h"

namespace fern {
namespace {

constexpr int SceneryLayer = 0;
constexpr int BreakableLayer = 1;
constexpr int CharacterLayer = 13;

}  // namespace

void DamageByLayer(const Collider& struck, const Damage& damage, FPSPlayer& player) {
  using enum DamageReceiver::Kind;
  const auto receivers = struck.object.GetAll<DamageReceiver>();
  const int layer = struck.object.layer;
  const auto deliver = [&](DamageReceiver::Kind kind) {
    const auto found =
        std::ranges::find_if(receivers, [&](auto each) { return each->kind == kind; });
    if (found == receivers.end()) return false;
    const DamageReceiver& receiver = **found;
    // A character whose ai is empty or switched off takes nothing, and the crosshair does not
    // react.
    if (layer == CharacterLayer && !(receiver.ai && receiver.ai->Enabled())) return false;
    receiver.damaged(damage);
    player.UpdateHitTime();
    return true;
  };
  if (layer == CharacterLayer) {
    deliver(Character);
    deliver(Location);
  } else if (layer == BreakableLayer) {
    deliver(Breakable);
  } else if (layer == SceneryLayer) {
    deliver(DropOnHit);
    // The first kind found ends the chain, so an object with Breakable and Explosive receivers
    // gets only the Breakable hit.
    if (!deliver(Breakable) && !deliver(Explosive)) deliver(Mine);
  }
}

}  // namespace fern
