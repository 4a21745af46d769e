#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace fern {

class Collider;
class FPSPlayer;

struct Damage {
  float amount = 0;
  Vec3 direction;
  Vec3 attackerPosition;
  Ref<Object> attacker;
  bool byPlayer = true;
};

// Something of the kit's own that weapons can damage. Its kind says on which layer it listens.
class DamageReceiver : public Component {
 public:
  enum class Kind { Character, Location, Breakable, DropOnHit, Explosive, Mine };

  explicit DamageReceiver(Kind kind) : kind(kind) {}

  const Kind kind;
  // A character, and each location on it, takes damage only while its mind is switched on.
  Ref<Component> ai;
  Event<const Damage&> damaged;
};

// Hands the damage to the receivers on the collider's object, by its layer.
void DamageByLayer(const Collider& struck, const Damage& damage, FPSPlayer& player);

}  // namespace fern
