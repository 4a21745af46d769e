#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

// The synthesiser. A sound is layers added to a track; times are seconds and pitches hertz.
namespace fern::sounds {

// Rises for `attack`, stays for `hold`, then dies away within `decay`.
struct Envelope {
  float attack = 0.002F;
  float decay = 0.1F;
  float hold = 0;

  float Length() const { return attack + hold + decay; }
  float At(float t) const;
};

// A glide between two pitches, over a layer's length.
struct Glide {
  Glide(float steady) : from(steady), to(steady) {}
  Glide(float from, float to) : from(from), to(to) {}

  float At(float progress) const { return from * std::pow(to / from, progress); }

  float from, to;
};

// A partial of a struck or blown thing. Its `life` is a fraction of the note's.
struct Partial {
  float ratio, gain, life = 1;
};

// A rough pulse through a throat whose shape changes as the mouth opens and closes.
struct Voice {
  // At the start, at the height of the call, and at its end.
  Vec3 pitch;
  // The lowest formant with the mouth shut and open; the others are multiples.
  Vec2 formant;
  float roughness = 0.5F;
  float breath = 0.3F;
};

class Track {
 public:
  // What runs past the end of a loop comes in again at its start.
  enum Kind { OneShot, Loop };

  Track(float seconds, Kind kind, uint64_t seed);

  // Noise in a band; a higher `sharpness` narrows it.
  void Noise(float at, float gain, Envelope envelope, Glide band, float sharpness = 1);
  void Tone(float at, float gain, Envelope envelope, Glide pitch);
  void Note(float at, float gain, Envelope envelope, float pitch,
            std::span<const Partial> partials);
  void Call(float at, float gain, Envelope envelope, const Voice& voice);
  // Many short clicks in a band, thinning out: gravel, embers, cracking ice.
  void Crackle(float at, float gain, float seconds, int count, Glide band);

  void Saturate(float drive);
  void Reverb(float seconds, float wet);
  // Scales it to that peak, and brings a one-shot's end to silence.
  Samples Finish(float peak) &&;

  const float seconds;
  Rng rng;

 private:
  template <class Sample>
  void Layer(float at, float gain, Envelope envelope, Sample sample);
  // Runs a filter over the track; a loop twice, so that its start carries the tail of its end.
  template <class Filter>
  void Process(Filter filter);
  float Peak() const;

  Kind kind;
  float rate;
  std::vector<float> values;
};

// The clip that `compose` makes, once for each name.
AudioClip Clip(std::string_view name, float seconds, float peak,
               std::function<void(Track&)> compose, Track::Kind kind = Track::OneShot);

namespace timbres {
inline constexpr Partial Steel[] = {
    {1, 1}, {2.32F, 0.7F, 0.7F}, {3.87F, 0.5F, 0.5F}, {5.4F, 0.3F, 0.3F}};
inline constexpr Partial Wood[] = {{1, 1}, {2.6F, 0.5F, 0.5F}, {4.9F, 0.25F, 0.3F}};
inline constexpr Partial Marimba[] = {{1, 1}, {4, 0.35F, 0.3F}, {9.9F, 0.1F, 0.1F}};
inline constexpr Partial Bell[] = {
    {1, 1}, {2, 0.4F, 0.7F}, {3.01F, 0.25F, 0.4F}, {4.2F, 0.15F, 0.25F}};
inline constexpr Partial Flute[] = {{1, 1}, {2, 0.25F}, {3, 0.08F}};
inline constexpr Partial Horn[] = {{1, 1},          {2, 0.7F},        {3, 0.5F, 0.95F},
                                   {4, 0.3F, 0.9F}, {5, 0.18F, 0.8F}, {6, 0.1F, 0.7F}};
inline constexpr Partial String[] = {
    {1, 1}, {2, 0.55F, 0.7F}, {3, 0.35F, 0.5F}, {4, 0.2F, 0.35F}, {5, 0.12F, 0.25F}};
// Slightly out of tune with itself, so that it shimmers.
inline constexpr Partial Pad[] = {{0.997F, 1}, {1.003F, 1}, {2.002F, 0.4F}, {2.995F, 0.15F}};
}  // namespace timbres

// By MIDI number: 69 is the A at 440.
inline float Pitch(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }

}  // namespace fern::sounds
