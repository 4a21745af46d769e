/*
 * Maps voices to OpenAL sources, one per voice id. The first Sound for an id creates and starts a
 * source, later ones only update it, and EndFrame deletes the sources that got no Sound since the
 * last EndFrame. Sample data is uploaded once per asset and shared through `buffers`. The AL calls
 * act on the current context, which Connect sets.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace fern {
namespace {

constexpr int LoopbackRate = 44100;
// Beyond this many sounds at once, new ones wait for a channel.
constexpr size_t MostChannels = 96;

// Every sound back end that finds no device says so at length on standard error.
class QuietErrors {
 public:
  // Standard error belongs to the whole process, so other threads' messages are lost as well while
  // this lives.
  QuietErrors() : saved(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietErrors() {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }

 private:
  int saved;
};

// Takes over `device`: it is closed here if no context can be made, and otherwise belongs to the
// SoundDevice.
std::unique_ptr<SoundDevice> Connect(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  // The fall-off is already in the gains.
  alDistanceModel(AL_NONE);
  return std::make_unique<SoundDevice>(device, context);
}

void Apply(ALuint source, const SoundDevice::Playback& playback) {
  alSourcef(source, AL_GAIN, playback.gain);
  alSourcef(source, AL_PITCH, playback.pitch);
  alSourcei(source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
  // OpenAL's listener looks along -z.
  alSource3f(source, AL_POSITION, playback.direction.x, playback.direction.y,
             -playback.direction.z);
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  const QuietErrors quiet;
  return Connect(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  const QuietErrors quiet;
  // Pairs of name and value, ended by 0. Stereo floats give each frame the layout of one Vec2,
  // which Mix relies on.
  const ALCint format[] = {ALC_FREQUENCY,
                           LoopbackRate,
                           ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,
                           0};
  return Connect(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

SoundDevice::~SoundDevice() {
  // The order matters: OpenAL will not delete a buffer that a source still uses, both need the
  // current context, and the device must outlive its context.
  for (const auto& [id, channel] : channels) alDeleteSources(1, &channel.source);
  buffers.Clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void SoundDevice::Sound(uint64_t voiceId, const Asset<Samples>& samples, const Playback& playback) {
  const bool isNew = !channels.contains(voiceId);
  // A refused voice is not remembered. If it is passed again once a channel is free, it starts at
  // the position it has then.
  if (isNew && channels.size() >= MostChannels) return;
  Channel& channel = channels[voiceId];
  channel.wanted = true;
  if (isNew) alGenSources(1, &channel.source);
  Apply(channel.source, playback);
  // A source that is already playing keeps its own time, so `position` is not applied again.
  if (!isNew) return;
  // The buffer comes before the offset, which is a place within it.
  alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(samples)));
  alSourcef(channel.source, AL_SEC_OFFSET, playback.position);
  alSourcePlay(channel.source);
}

void SoundDevice::EndFrame() {
  // Deleting a source also stops it.
  std::erase_if(channels, [](const auto& entry) {
    if (!entry.second.wanted) alDeleteSources(1, &entry.second.source);
    return !entry.second.wanted;
  });
  for (auto& [id, channel] : channels) channel.wanted = false;
  // Follows the deletion of sources, which could still hold on to a buffer.
  buffers.Sweep();
}

void SoundDevice::Mix(float seconds, std::vector<Vec2>& mix) {
  // 1/60 s is 735 frames.
  const auto count = static_cast<ALCsizei>(std::lround(seconds * LoopbackRate));
  const size_t start = mix.size();
  mix.resize(start + count);
  alcRenderSamplesSOFT(device, mix.data() + start, count);
}

SoundDevice::Buffer::Buffer(const Samples& samples) {
  alGenBuffers(1, &name);
  alBufferData(name, AL_FORMAT_MONO_FLOAT32, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(float)), samples.rate);
}

// A buffer that was moved from has the name 0, which OpenAL ignores.
SoundDevice::Buffer::~Buffer() { alDeleteBuffers(1, &name); }

unsigned SoundDevice::BufferOf(const Asset<Samples>& samples) {
  const Buffer& buffer = buffers.Of(samples, [&] {
    Buffer copy(*samples);
    // OpenAL has its own copy by now, so the samples' memory can be given back.
    samples.Discard();
    return copy;
  });
  return buffer.name;
}

}  // namespace fern
