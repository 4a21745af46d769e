#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetCopies.h"
#include "engine/core/Math.h"

namespace fern {

// OpenAL, told every frame what should be heard. It starts what is new and stops what is missing.
class SoundDevice {
 public:
  struct Playback {
    // Seconds into the samples; only used when the voice starts.
    float position = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // In the listener's space.
    Vec3 direction;
  };

  // Both are null when there is no such device.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  static std::unique_ptr<SoundDevice> OpenLoopback();

  SoundDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  void Sound(uint64_t voiceId, const Asset<Samples>& samples, const Playback& playback);
  // Whether it can play them without waiting for their maker.
  bool CanSound(const Asset<Samples>& samples) const {
    return samples.IsReady() || buffers.Has(samples);
  }
  void EndFrame();
  // Loopback only: appends the next stretch of the mix.
  void Mix(float seconds, std::vector<Vec2>& mix);

 private:
  struct Channel {
    unsigned source = 0;
    bool wanted = false;
  };

  struct Buffer {
    explicit Buffer(const Samples& samples);
    Buffer(Buffer&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Buffer();

    unsigned name = 0;
  };

  unsigned BufferOf(const Asset<Samples>& samples);

  ALCdevice* device;
  ALCcontext* context;
  std::map<uint64_t, Channel> channels;
  AssetCopies<Buffer> buffers;
};

}  // namespace fern
