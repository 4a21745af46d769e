#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace fern {

// A dinosaur's animation: a state machine, but plain clips for the T-Rex.
struct CreatureRig {
  Ref<Animator> Anim;
  Ref<ClipPlayer> AnimLegacy;

  // Where to look depends on the creature's name.
  void Find(Object& owner);
  // `legacySpeed` only counts for plain clips.
  void Play(std::string_view state, float legacySpeed = 1) const;
  void SetBool(std::string_view parameter, bool value) const;
  // On the toss of a coin, while the mission line shows.
  void MaybeTurnRight() const;
  bool IsIn(std::string_view state) const { return Anim && Anim->IsIn(state); }
};

}  // namespace fern
