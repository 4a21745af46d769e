/*
 * Keeps a list of voices whose positions come from the real-time clock, not from a sound device.
 * Play, PlayOneShot, Pause and Stop change the list, and Advance brings the stored positions up to
 * now and drops voices that are over. Whatever changes `paused` must call Advance first, or the
 * time before the change is counted wrongly.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

namespace fern {

void AudioSource::Play() {
  if (!CanPlay()) return;
  // Also sets `asOf` of paused voices to now, so that the pause itself is not counted once they
  // resume.
  Advance();
  // Only a paused clip counts as resuming. If just one-shots were paused, they go on and the clip
  // starts afresh.
  const bool resumes = std::ranges::any_of(
      voices, [](const Voice& voice) { return voice.paused && !voice.oneShot; });
  for (Voice& voice : voices) voice.paused = false;
  if (resumes) return;
  std::erase_if(voices, [](const Voice& voice) { return !voice.oneShot; });
  Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (CanPlay()) Begin(shot, true, volumeScale);
}

void AudioSource::Pause() {
  Advance();
  for (Voice& voice : voices) voice.paused = true;
}

void AudioSource::Stop() { voices.clear(); }

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(
      voices, [this](const Voice& voice) { return !voice.paused && !IsOver(voice); });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

bool AudioSource::CanPlay() const { return Enabled() && object.ActiveInHierarchy(); }

void AudioSource::Begin(const AudioClip& sound, bool oneShot, float gain) {
  // A looping clip of length 0 would make PositionOf divide by zero.
  if (!sound || sound.length <= 0) return;
  voices.push_back({.id = AudioSystem::Get().NewVoiceId(),
                    .clip = sound,
                    .oneShot = oneShot,
                    .gain = gain,
                    .asOf = time::RealNow()});
}

double AudioSource::PositionOf(const Voice& voice) const {
  if (voice.paused) return voice.position;
  // From 1.5 s, 2 s later at pitch 1.2, this gives 3.9 s; a looping clip of 3 s is then at 0.9 s.
  // A negative pitch stands still.
  const double position = voice.position + (time::RealNow() - voice.asOf) * std::max(pitch, 0.0F);
  return Loops(voice) ? std::fmod(position, voice.clip.length) : position;
}

bool AudioSource::IsOver(const Voice& voice) const {
  // A looping voice stays below its length, so it ends only by a change of `clip` or `loop`, or by
  // Stop.
  return (!voice.oneShot && voice.clip != clip) || PositionOf(voice) >= voice.clip.length;
}

void AudioSource::Advance() {
  std::erase_if(voices, [this](const Voice& voice) { return IsOver(voice); });
  for (Voice& voice : voices) {
    voice.position = PositionOf(voice);
    voice.asOf = time::RealNow();
  }
}

float audio::MasterVolume() { return AudioSystem::Get().masterVolume; }

void audio::SetMasterVolume(float volume) { AudioSystem::Get().masterVolume = Clamp01(volume); }

}  // namespace fern
