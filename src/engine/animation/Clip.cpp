/*
 * Turns sparse keys into evenly spaced samples for tracks and curves. The authoring calls bake at
 * once with the clip's current length, so the length has to be set before them. Repeating Move,
 * Turn or Scale for a target replaces its samples, while Value appends another curve.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace fern {
namespace {

using FloatKeys = std::vector<Clip::Key<float>>;

constexpr float SamplesPerSecond = 60;

float Gradient(const FloatKeys& keys, size_t from) {
  const float span = keys[from + 1].time - keys[from].time;
  // Two keys at the same time make a jump; its gradient counts as 0 instead of dividing by zero.
  return span > 0 ? (keys[from + 1].value - keys[from].value) / span : 0;
}

// The harmonic mean of the gradients on either side, level at a peak, keeps a curve within its
// keys.
float Slope(const FloatKeys& keys, size_t at) {
  if (at == 0 || at + 1 == keys.size()) return 0;
  const float before = Gradient(keys, at - 1);
  const float after = Gradient(keys, at);
  // Gradients of 1 and 3 give 1.5, nearer the gentler side. Opposite signs or a flat side give 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

std::vector<float> Bake(const FloatKeys& keys, float length) {
  // At least one step, so that the division below is valid. Half a second gives 30 steps and 31
  // samples, with both ends included.
  const int steps = std::max(1, static_cast<int>(std::ceil(length * SamplesPerSecond)));
  std::vector<float> samples;
  for (int i = 0; i <= steps; ++i) samples.push_back(Interpolate(keys, length * i / steps));
  return samples;
}

// Each axis is baked by itself; the same length gives all three the same number of samples. An
// empty key list still yields samples, all of them 0.
std::vector<Vec3> Bake(const std::vector<Clip::Key<Vec3>>& keys, float length) {
  std::vector<Vec3> samples;
  for (int part = 0; part < 3; ++part) {
    FloatKeys partKeys;
    for (const auto& key : keys) partKeys.push_back({key.time, key.value[part]});
    const std::vector<float> values = Bake(partKeys, length);
    samples.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) samples[i][part] = values[i];
  }
  return samples;
}

}  // namespace

float Interpolate(const FloatKeys& keys, float time) {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above leave a time before the last key, so the search ends inside the list and the
  // span it finds is above 0.
  size_t at = 0;
  while (keys[at + 1].time <= time) ++at;
  const float span = keys[at + 1].time - keys[at].time;
  const float t = (time - keys[at].time) / span;
  // SmoothStep alone is level at both keys; this term adds their slopes and vanishes at t = 0 and
  // t = 1, so the keys are met exactly. With just two keys both slopes are 0, and a quarter of the
  // way from 0 to 1 gives 0.15625.
  const float bend = (1 - t) * Slope(keys, at) - t * Slope(keys, at + 1);
  return Lerp(keys[at].value, keys[at + 1].value, SmoothStep(0, 1, t)) + span * t * (1 - t) * bend;
}

Clip& Clip::Move(std::string_view target, const std::vector<Key<Vec3>>& positions) {
  TrackOf(target).positions = Bake(positions, length);
  return *this;
}

// Angles are interpolated before they become rotations, so keys from 0 to 360 degrees make a full
// turn.
Clip& Clip::Turn(std::string_view target, const std::vector<Key<Vec3>>& eulerAngles) {
  std::vector<Quat>& rotations = TrackOf(target).rotations;
  rotations.clear();
  for (const Vec3& angles : Bake(eulerAngles, length)) rotations.push_back(Euler(angles));
  return *this;
}

Clip& Clip::Scale(std::string_view target, const std::vector<Key<Vec3>>& scales) {
  TrackOf(target).scales = Bake(scales, length);
  return *this;
}

Clip& Clip::Value(std::string_view name, const std::vector<Key<float>>& values) {
  curves.push_back({std::string(name), Bake(values, length)});
  return *this;
}

Clip& Clip::At(float time, std::string_view event) {
  // Keeps the events sorted by time; those at the same time stay in the order they were added.
  events.insert(std::ranges::upper_bound(events, time, {}, &Cue::time), {time, std::string(event)});
  return *this;
}

// The reference points into a vector, so adding another track can invalidate it.
Clip::Track& Clip::TrackOf(std::string_view target) {
  const auto found = std::ranges::find(tracks, target, &Track::target);
  return found != tracks.end() ? *found : tracks.emplace_back(Track{std::string(target)});
}

}  // namespace fern
