#pragma once

#include <memory>
#include <vector>

#include "engine/core/Current.h"
#include "engine/scene/Object.h"

namespace fern {

class AudioSource;
class SoundDevice;

// Keeps the sources' time and, if there is a device, makes it play what they play.
class AudioSystem : public Current<AudioSystem> {
 public:
  explicit AudioSystem(bool openDevice);
  ~AudioSystem();

  // Once a frame. The main camera listens; without one nothing has a direction or a distance.
  void Update();
  uint64_t NewVoiceId() { return ++lastVoiceId; }

  // From now on the sound is mixed to memory, frame by frame, in place of the speakers.
  void StartRecording();
  // The left and right samples mixed since the last call.
  std::vector<Vec2> TakeRecording();

  float masterVolume = 1;

 private:
  void Voice(const AudioSource& source, Ref<Object> listener);

  std::unique_ptr<SoundDevice> device;
  bool records = false;
  std::vector<Vec2> recording;
  uint64_t lastVoiceId = 0;
};

}  // namespace fern
