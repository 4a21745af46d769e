/*
 * Hides which of two animation systems a creature uses. `Find` fills one of the two references and
 * the other methods branch on which is set, so it has to run first.
 */
#include "game/combat/creatures/CreatureRig.h"

#include "engine/core/Random.h"
#include "game/combat/creatures/CreatureActions.h"

namespace fern {

void CreatureRig::Find(Object& owner) {
  if (creature::IsA(owner, creature::Trex)) {
    AnimLegacy = owner.Get<ClipPlayer>();
  } else {
    // A Triceratops carries its animator on its first child.
    Anim = (creature::IsA(owner, creature::Triceratops) ? owner.Child(0) : owner).Get<Animator>();
  }
}

void CreatureRig::Play(std::string_view state, float legacySpeed) const {
  if (!AnimLegacy) return Anim->Play(state);
  AnimLegacy->State(state).speed = legacySpeed;
  AnimLegacy->Play(state);
}

void CreatureRig::SetBool(std::string_view parameter, bool value) const {
  if (Anim) Anim->SetBool(parameter, value);
}

void CreatureRig::MaybeTurnRight() const {
  if (Random().Chance(0.5F)) SetBool("rRight", true);
}

}  // namespace fern
