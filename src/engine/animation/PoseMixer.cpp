/*
 * Turns clip tracks and curves into indices once, then blends by index every frame. Resolve looks
 * the names up, Add pours weighted samples into one channel per property, and Apply writes each
 * channel out and empties its weight for the next frame. A binding fits only the mixer that made
 * it and the clip it was made from. Targets and values are never removed, so its indices stay
 * valid.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>

namespace fern {
namespace {

template <class T>
T Mix(T from, T to, float t) {
  return from + (to - from) * t;
}

// Not normalised: that is done once, when the pose is applied.
Quat Mix(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
  // product blends along the shorter arc.
  return from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t);
}

template <class T>
T Sample(const std::vector<T>& samples, float phase) {
  // Needs at least one sample. With 5 samples, phase 0.6 gives 2.4: 0.4 of the way from sample 2
  // to sample 3. Phase 1 lands on the last sample, which has no successor.
  const float at = phase * static_cast<float>(samples.size() - 1);
  const auto before = static_cast<size_t>(at);
  if (before + 1 >= samples.size()) return samples.back();
  return Mix(samples[before], samples[before + 1], at - static_cast<float>(before));
}

}  // namespace

template <class T>
void PoseMixer::Channel<T>::Add(const std::vector<T>& samples, float phase, float share) {
  // Earlier clips have first claim: after 0.7 has been added, a clip of weight 1 gets only 0.3.
  share = std::min(share, 1 - weight);
  if (samples.empty() || share <= 0) return;
  const T sample = Sample(samples, phase);
  // Keeps `sum` a weighted average: 0.6 of A, then 0.2 of B, mixes B in at 0.25. The first clip
  // overwrites what the last frame left.
  sum = weight == 0 ? sample : Mix(sum, sample, share / (weight + share));
  weight += share;
}

template <class T>
bool PoseMixer::Channel<T>::Take(T& result) {
  // In the first frame without clips this still passes and yields `rest`, once; after that the
  // property is left alone.
  if (!std::exchange(wasAnimated, weight > 0) && weight == 0) return false;
  result = weight < 1 ? Mix(rest, sum, weight) : sum;
  weight = 0;
  return true;
}

PoseMixer::Binding PoseMixer::Resolve(const Clip& clip, Object& root) {
  Binding binding;
  for (const Clip::Track& track : clip.tracks) {
    const Ref<Object> object = track.target.empty() ? root : root.FindDescendant(track.target);
    binding.targets.push_back(object ? TargetIndex(object) : -1);
  }
  for (const Clip::Curve& curve : clip.curves) binding.values.push_back(ValueIndex(curve.name));
  return binding;
}

void PoseMixer::Drive(std::string_view name, std::function<void(float)> set) {
  const int index = ValueIndex(name);
  values[index].set = std::move(set);
}

void PoseMixer::Add(const Clip& clip, const Binding& binding, float phase, float weight) {
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    if (binding.targets[i] < 0) continue;
    Target& target = targets[binding.targets[i]];
    target.position.Add(clip.tracks[i].positions, phase, weight);
    target.rotation.Add(clip.tracks[i].rotations, phase, weight);
    target.scale.Add(clip.tracks[i].scales, phase, weight);
  }
  for (size_t i = 0; i < clip.curves.size(); ++i) {
    values[binding.values[i]].channel.Add(clip.curves[i].values, phase, weight);
  }
}

void PoseMixer::Apply() {
  Vec3 vector;
  Quat rotation;
  for (Target& target : targets) {
    Object* object = target.object.Get();
    if (!object) continue;
    if (target.position.Take(vector)) object->SetLocalPosition(vector);
    if (target.rotation.Take(rotation)) object->SetLocalRotation(glm::normalize(rotation));
    if (target.scale.Take(vector)) object->SetLocalScale(vector);
  }
  for (DrivenValue& value : values) {
    // A number has no earlier pose to return to, so it keeps what it was last given.
    value.channel.rest = value.channel.sum;
    if (float number = 0; value.channel.Take(number) && value.set) value.set(number);
  }
}

int PoseMixer::TargetIndex(Ref<Object> object) {
  const auto index = std::ranges::find(targets, object, &Target::object) - targets.begin();
  if (index == std::ssize(targets)) {
    // The rest pose is read here, when an object is first resolved, so Resolve must run before a
    // clip moves it.
    targets.push_back(
        {object, {object->LocalPosition()}, {object->LocalRotation()}, {object->LocalScale()}});
  }
  return static_cast<int>(index);
}

int PoseMixer::ValueIndex(std::string_view name) {
  const auto index = std::ranges::find(values, name, &DrivenValue::name) - values.begin();
  if (index == std::ssize(values)) values.push_back({std::string(name)});
  return static_cast<int>(index);
}

void StrikePose(Object& root, const Clip& clip, float phase) {
  PoseMixer mixer;
  mixer.Add(clip, mixer.Resolve(clip, root), phase, 1);
  mixer.Apply();
}

}  // namespace fern
