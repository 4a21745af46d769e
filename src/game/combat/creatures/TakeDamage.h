#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Event.h"

namespace fern {

// A creature's attack box. Touching the tower hurts the tower, or in a shooting scene the player.
class TakeDamage : public Component {
 public:
  Ref<AudioSource> Source;
  AudioClip PlayerHurt;
  bool roarOnce = false;

  void TakeDamagePlayer();
  Routine RoarStop();

  void OnCollisionEnter(const Collision& collision) override;

 private:
  void StrikeTower();
};

}  // namespace fern
