/*
 * Moves every live source's voices forward once a frame and, unless the game is held, passes them
 * to the device with a gain and direction worked out for the listener. The device drops voices it
 * was not given by EndFrame, so leaving one out is how it is silenced. Recording takes the same
 * path into a device that mixes to memory.
 */
#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace fern {
namespace {

// Inverse distance, eased to silence so that nothing cuts out audibly at the limit.
float FallOff(const AudioSource& source, float distance) {
  // With a `minDistance` of 8, a distance of 32 gives 0.25. With a `maxDistance` of 150, the
  // easing to silence starts at 105.
  const float inverse = source.minDistance / std::max(distance, source.minDistance);
  return inverse * (1 - SmoothStep(source.maxDistance * 0.7F, source.maxDistance, distance));
}

struct Placement {
  float gain = 1;
  Vec3 direction = axis::Forward;
};

Placement Locate(const AudioSource& source, Ref<Object> listener) {
  if (!listener || source.spatialBlend <= 0) return {};
  const Vec3 offset = source.object.Position() - listener->Position();
  // The inverse rotation turns the world direction into the listener's space.
  const Vec3 towards = glm::inverse(listener->Rotation()) * Normalized(offset);
  // At a blend of 0.5 a fall-off of 0.25 gives a gain of 0.625.
  return {Lerp(1, FallOff(source, Length(offset)), source.spatialBlend),
          Lerp(axis::Forward, towards, source.spatialBlend)};
}

}  // namespace

AudioSystem::AudioSystem(bool openDevice) {
  if (!openDevice) return;
  device = SoundDevice::OpenSpeakers();
  if (!device) log::Warning("No sound device: playing without sound");
}

// Defined here because the header only declares SoundDevice, and `unique_ptr` needs the whole type
// to delete it.
AudioSystem::~AudioSystem() = default;

void AudioSystem::Update() {
  const bool audible = device && !GameHold::Any();
  const Ref<Camera> camera = audible ? Camera::Main() : nullptr;
  const Ref<Object> listener = camera ? &camera->object : nullptr;
  ForEachLive<AudioSource>([&](AudioSource& source) {
    if (source.voices.empty()) return;
    // Must come before Voice, which hands on the stored position.
    source.Advance();
    if (audible) Voice(source, listener);
  });
  if (device) device->EndFrame();
  // `records` implies a device, since StartRecording throws before setting it. A held game still
  // adds 1/60 s a frame.
  if (records) device->Mix(GameHold::Any() ? 1.0F / 60 : time::RealDelta(), recording);
}

void AudioSystem::Voice(const AudioSource& source, Ref<Object> listener) {
  if (source.pitch <= 0) return;
  const Placement placement = Locate(source, listener);
  const float master = source.ignoreMasterVolume ? 1 : masterVolume;
  const float gain = Clamp01(source.volume) * master * placement.gain;
  // A recording does wait for unfinished samples, so that no sound is missing from it.
  for (const AudioSource::Voice& voice : source.voices) {
    // A sound that is still being made joins in late rather than hold up the frame.
    if (voice.paused || !(records || device->CanSound(voice.clip.samples))) continue;
    device->Sound(voice.id, voice.clip.samples,
                  {.position = static_cast<float>(voice.position),
                   .gain = gain * voice.gain,
                   .pitch = source.pitch,
                   .loop = source.Loops(voice),
                   .direction = placement.direction});
  }
}

void AudioSystem::StartRecording() {
  // The old device goes first, since its destructor clears the current OpenAL context and would
  // otherwise clear the new one.
  device.reset();
  device = SoundDevice::OpenLoopback();
  if (!device) throw std::runtime_error("OpenAL cannot mix to memory");
  records = true;
}

std::vector<Vec2> AudioSystem::TakeRecording() { return std::exchange(recording, {}); }

}  // namespace fern
