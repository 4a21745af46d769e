#pragma once

#include "engine/audio/AudioSource.h"
#include "game/services/Singleton.h"

namespace fern {

// Plays the jingles at the end of a level. Each play scene has its own.
class LevelUpAudioHandler : public Component {
 public:
  static inline Ref<LevelUpAudioHandler> instance;

  Ref<AudioSource> source;
  AudioClip levelComplete;
  AudioClip levelFailed;

  void PlayAudioClip(const AudioClip& clip) {
    source->SetEnabled(true);
    source->PlayOneShot(clip);
  }

 private:
  void OnCreate() override { RegisterSingleton(instance, *this, Lifetime::Scene); }
};

}  // namespace fern
