/*
 * Synthesises sounds into a buffer of samples. Clip wraps a recipe in a function that makes a
 * Track, lets the recipe work on it and calls Finish, which moves the samples out. Noise, Tone and
 * Call pass a per-sample generator to Layer, which shapes it with the envelope and adds it to the
 * buffer; Note builds on Tone, and Crackle on Noise. Saturate and Reverb rework everything added
 * so far, so their place among the calls matters.
 */
#include "content/sounds/Track.h"

#include <complex>

namespace fern::sounds {
namespace {

// The long loops hold nothing bright enough to need the full rate.
constexpr float OneShotRate = 44100;
constexpr float LoopRate = 24000;
// Glides move on once in this many samples.
constexpr int Block = 32;

// A state-variable filter, which stays stable while its pitch moves.
class BandPass {
 public:
  void Tune(float cyclesPerSample, float sharpness) {
    // The tangent runs off to infinity at half a cycle per sample, so the band stops at 0.45.
    g = std::tan(Pi * std::min(cyclesPerSample, 0.45F));
    scale = 1 / (1 + g * (g + 1 / sharpness));
    // Whatever the band, noise comes out about as loud as it went in.
    level = 1 / std::sqrt(2 * g * sharpness);
  }

  float operator()(float input) {
    // `first` and `second` carry the state between samples, so the filter must be fed in order.
    const float band = scale * (first + g * (input - second));
    second += 2 * g * band;
    first = 2 * band - first;
    return band * level;
  }

 private:
  float g = 0, scale = 0, level = 0, first = 0, second = 0;
};

// A delay that feeds back through a dull wall.
class Echo {
 public:
  // The delay must span at least one sample, since the line is read before anything is stored.
  Echo(float delay, float rate, float feedback)
      : line(static_cast<size_t>(delay * rate)), feedback(feedback) {}

  float Comb(float input) {
    // Moving only part of the way to each new value smooths the echo, so high notes die sooner
    // than low ones.
    dull += (line[at] - dull) * 0.45F;
    Push(input + dull * feedback);
    return dull;
  }

  float Diffuse(float input) {
    // The old sample has to be read before Push overwrites it. This is an all-pass: it smears
    // echoes in time without favouring a pitch.
    const float output = line[at] - input * feedback;
    Push(input + output * feedback);
    return output;
  }

 private:
  // The offset keeps a dying tail out of the slow denormal range.
  void Push(float value) {
    line[at] = value + 1e-15F;
    if (++at == line.size()) at = 0;
  }

  std::vector<float> line;
  float feedback;
  float dull = 0;
  size_t at = 0;
};

uint64_t Hash(std::string_view text) {
  uint64_t hash = 0;
  for (const char c : text) hash = hash * 31 + c;
  return hash;
}

}  // namespace

float Envelope::At(float t) const {
  if (t < attack) return SmoothStep(0, attack, t);
  // Half way through the decay the level is 0.5 cubed, or 0.125. The decay must be above zero, as
  // it divides.
  const float left = 1 - Clamp01((t - attack - hold) / decay);
  return left * left * left;
}

// Members are initialised in the order the class declares them, so `rate` has to stay ahead of
// `values`, whose size depends on it.
Track::Track(float seconds, Kind kind, uint64_t seed)
    : seconds(seconds),
      rng(seed),
      kind(kind),
      rate(kind == Loop ? LoopRate : OneShotRate),
      values(std::lround(seconds * rate)) {}

template <class Sample>
void Track::Layer(float at, float gain, Envelope envelope, Sample sample) {
  const auto count = static_cast<int>(envelope.Length() * rate);
  // The index is unsigned, so `at` must not be negative.
  size_t index = static_cast<size_t>(at * rate);
  for (int i = 0; i < count; ++i, ++index) {
    if (index >= values.size() && kind == OneShot) return;
    if (index >= values.size()) index %= values.size();
    // The flag is true on the first sample, so a generator may leave its filter or step unset
    // until then.
    values[index] +=
        gain * envelope.At(i / rate) * sample(static_cast<float>(i) / count, i % Block == 0);
  }
}

template <class Filter>
void Track::Process(Filter filter) {
  // The first pass only builds up the filter's state and throws its results away. Without
  // std::ref, for_each would work on a copy and that state would be lost.
  if (kind == Loop) std::ranges::for_each(values, std::ref(filter));
  for (float& value : values) value = filter(value);
}

void Track::Noise(float at, float gain, Envelope envelope, Glide band, float sharpness) {
  BandPass filter;
  Layer(at, gain, envelope, [&](float progress, bool retune) {
    if (retune) filter.Tune(band.At(progress) / rate, sharpness);
    return filter(rng.Range(-1, 1));
  });
}

void Track::Tone(float at, float gain, Envelope envelope, Glide pitch) {
  std::complex<float> phase = 1, step;
  Layer(at, gain, envelope, [&](float progress, bool retune) {
    // Only the step changes during a glide. The phase runs on unbroken, so the pitch moves without
    // clicks.
    if (retune) step = std::polar(1.0F, 2 * Pi * pitch.At(progress) / rate);
    return (phase *= step).imag();
  });
}

void Track::Note(float at, float gain, Envelope envelope, float pitch,
                 std::span<const Partial> partials) {
  for (const auto& [ratio, loudness, life] : partials) {
    // Partials too near half the sample rate would fold back as false pitches. In a loop the limit
    // is 10800 Hz, so a marimba loses its 9.9 partial above about 1090 Hz.
    if (pitch * ratio > 0.45F * rate) continue;
    Tone(at, gain * loudness, {envelope.attack, envelope.decay * life, envelope.hold * life},
         pitch * ratio);
  }
}

void Track::Call(float at, float gain, Envelope envelope, const Voice& voice) {
  constexpr Partial Formants[] = {{1, 1}, {2.1F, 0.7F}, {3.9F, 0.45F}, {5.8F, 0.2F}};
  BandPass throat[std::size(Formants)];
  float phase = 0, jitter = 1, strength = 1, pitch = 0;
  Layer(at, gain, envelope, [&](float progress, bool retune) {
    if (retune) {
      const float rising = SmoothStep(0, 0.25F, progress), falling = SmoothStep(0.35F, 1, progress);
      // The pitch moves from x to y in the first quarter, then towards z from 35% of the way on.
      pitch = Lerp(Lerp(voice.pitch.x, voice.pitch.y, rising), voice.pitch.z, falling);
      const float formant = Lerp(voice.formant.x, voice.formant.y, rising * (1 - falling));
      for (size_t i = 0; i < std::size(Formants); ++i)
        throat[i].Tune(formant * Formants[i].ratio / rate, 5);
    }
    // No two pulses are alike, which is what makes a growl of a tone.
    if (phase += pitch * jitter / rate; phase >= 1) {
      phase -= 1;
      // Drawn once a pulse, not once a sample. A roughness of 0.5 shifts the pitch by up to 10%
      // and can halve the strength.
      jitter = 1 + voice.roughness * rng.Range(-0.2F, 0.2F);
      strength = 1 - voice.roughness * rng.Value();
    }
    const float pulse = (1 - 2 * phase) * strength;
    const float source = pulse * 0.25F + voice.breath * rng.Range(-1, 1) * (1 - phase) * strength;
    float output = std::sin(2 * Pi * phase) * strength * 0.25F;
    for (size_t i = 0; i < std::size(Formants); ++i) output += throat[i](source) * Formants[i].gain;
    return output;
  });
}

void Track::Crackle(float at, float gain, float length, int count, Glide band) {
  for (int i = 0; i < count; ++i) {
    // The power crowds a one-shot's clicks towards its start: a draw of 0.5 lands at 0.31. A loop
    // spreads them evenly, so that no thinning shows when it repeats.
    const float late = kind == Loop ? rng.Value() : std::pow(rng.Value(), 1.7F);
    const float loudness = gain * rng.Range(0.2F, 1) * (kind == Loop ? 1 : 1 - late);
    const Envelope snap{0.0005F, rng.Range(0.008F, 0.04F)};
    Noise(at + late * length, loudness, snap, band.At(rng.Value()), 3);
  }
}

float Track::Peak() const {
  // The floor keeps a silent track from causing a division by zero in the callers.
  float peak = 1e-6F;
  for (const float value : values) peak = std::max(peak, std::abs(value));
  return peak;
}

void Track::Saturate(float drive) {
  // Measured against the peak, so the gains before it do not alter the effect. At a drive of 3 the
  // peak becomes 0.995 and a tenth of it 0.29, which lifts the quiet parts.
  const float scale = drive / Peak();
  for (float& value : values) value = std::tanh(value * scale);
}

void Track::Reverb(float tail, float wet) {
  std::vector<Echo> walls;
  for (const float delay : {0.0371F, 0.0437F, 0.0533F, 0.0619F, 0.0757F, 0.0893F}) {
    // Sets the feedback so that a wall falls to a thousandth after `tail` seconds whatever its
    // delay: with a tail of 1 s, the first feeds back 0.77.
    walls.emplace_back(delay, rate, std::pow(0.001F, delay / tail));
  }
  Process(
      [&, near = Echo(0.0053F, rate, 0.6F), far = Echo(0.0127F, rate, 0.6F)](float dry) mutable {
        float sum = 0;
        for (Echo& wall : walls) sum += wall.Comb(dry);
        return dry + far.Diffuse(near.Diffuse(sum)) * wet * 0.4F;
      });
}

Samples Track::Finish(float peak) && {
  // Subtracts a slowly following average to centre the wave on zero. This changes the heights, so
  // it has to come before Peak.
  Process(
      [drift = 0.0F](float value) mutable { return value - (drift += (value - drift) * 0.002F); });
  const float scale = peak / Peak();
  // A 0.1 s click fades over its last 0.025 s; from 1.2 s upwards the fade stays at 0.3 s.
  const float fade = std::min(0.25F * seconds, 0.3F) * rate;
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] *=
        scale * (kind == Loop ? 1 : SmoothStep(0, fade, static_cast<float>(values.size() - 1 - i)));
  }
  return {.rate = static_cast<int>(rate), .values = std::move(values)};
}

AudioClip Clip(std::string_view name, float seconds, float peak,
               std::function<void(Track&)> compose, Track::Kind kind) {
  // The seed is worked out at once, so the stored function keeps no view of a name that may be
  // temporary. The same name gives the same random numbers.
  return {seconds, {name, [=, compose = std::move(compose), seed = Hash(name)] {
                      Track track(seconds, kind, seed);
                      compose(track);
                      return std::move(track).Finish(peak);
                    }}};
}

}  // namespace fern::sounds
