#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fern {

// Plays clips at its object's place, in real time. Switching it off stops everything it plays, and
// while it is off it ignores requests to play. It behaves the same with and without a sound device.
class AudioSource : public Component {
 public:
  // Setting another clip, or none, stops the one that plays. One-shots carry on.
  AudioClip clip;
  bool loop = false;
  bool playOnEnable = false;
  bool ignoreMasterVolume = false;
  // These also change what is already playing. Pitch 0 stands still.
  float volume = 1;
  float pitch = 1;
  // 0 sounds the same everywhere; 1 comes from the object and fades with its distance.
  float spatialBlend = 0;
  // Full volume up to the first, silence from the second.
  float minDistance = 8;
  float maxDistance = 150;

  // Plays `clip` from its start, or goes on from where it was paused.
  void Play();
  // Adds a sound on top of whatever plays. An empty clip is ignored.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
  // Both cover the one-shots too.
  void Pause();
  void Stop();
  // Whether the clip or a one-shot is under way.
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;

  struct Voice {
    uint64_t id = 0;
    AudioClip clip;
    bool oneShot = false;
    float gain = 1;
    // Seconds into the clip, as of the real time `asOf`.
    double position = 0;
    double asOf = 0;
    bool paused = false;
  };

  bool CanPlay() const;
  void Begin(const AudioClip& sound, bool oneShot, float gain);
  bool Loops(const Voice& voice) const { return loop && !voice.oneShot; }
  double PositionOf(const Voice& voice) const;
  bool IsOver(const Voice& voice) const;
  // Moves the voices up to the present and drops those that have ended.
  void Advance();

  std::vector<Voice> voices;
};

namespace audio {

// Scales everything that is heard, and survives scene loads.
float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace audio
}  // namespace fern
