#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace fern {

class AudioSource;
class Walker;

// The rhythm of the walk: the rise and swing that camera and gun follow, and the footsteps.
class ViewBob : public Component {
 public:
  Ref<Walker> walker;
  Ref<AudioSource> footsteps;
  std::vector<AudioClip> stepSounds;
  // The sound setting, asked every frame.
  std::function<float()> volume;

  // In metres, to the right and upwards.
  Vec2 offset;

  void OnFrame() override;

 private:
  // Counts steps; each whole number is a foot coming down.
  float steps = 0;
  float strength = 0;
};

}  // namespace fern
