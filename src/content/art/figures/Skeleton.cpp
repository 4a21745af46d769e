/*
 * Builds a figure's bones, poses them and samples the poses into animation clips. A bone's index
 * means the same throughout: bones, scene objects, turns and clip tracks share one order. A pose
 * stores only turns relative to the parent, and finds places in the figure by walking up to the
 * root on each call. Aim and Reach both end in Orient, which measures against the parent's current
 * rotation, so a parent turned later carries its children off their targets.
 */
#include "content/art/figures/Skeleton.h"

namespace fern::art {
namespace {

constexpr float SamplesPerSecond = 30;
// A fast stride needs more than that, or planted feet wobble between the samples.
constexpr int FewestSamples = 40;

}  // namespace

int Skeleton::Add(std::string name, int parent, Vec3 position) {
  // Count() is read before the bone goes in, so `mirror` starts as the bone's own index.
  bones.push_back({std::move(name), parent, position, Count()});
  return Count() - 1;
}

int Skeleton::AddPair(const std::string& name, int parent, Vec3 rightPosition) {
  const int right = Add("Right" + name, parent, rightPosition);
  // `parent` must be a real bone, not -1, since its mirror is looked up. Under an unpaired bone
  // both twins share that parent.
  const int left = Add("Left" + name, bones[parent].mirror, rightPosition * Vec3(-1, 1, 1));
  std::swap(bones[right].mirror, bones[left].mirror);
  return right;
}

std::vector<Ref<Object>> Skeleton::Instantiate(Object& parent) const {
  std::vector<Ref<Object>> objects;
  for (const Bone& bone : bones) {
    const bool first = bone.parent < 0;
    const Vec3 origin = first ? Vec3(0) : bones[bone.parent].position;
    Object& above = first ? parent : *objects[bone.parent];
    objects.emplace_back(above.AddChild(bone.name, bone.position - origin));
  }
  return objects;
}

Quat Pose::Rotation(int bone) const {
  return bone < 0 ? Quat() : Rotation(skeleton[bone].parent) * turns[bone];
}

Vec3 Pose::Position(int bone) const { return Carry(bone, skeleton[bone].position); }

Vec3 Pose::Carry(int bone, Vec3 restPoint) const {
  for (; bone >= 0; bone = skeleton[bone].parent) {
    // Each turn pivots about the joint's resting place, so the walk must go from the bone up to
    // the root, with `shift` last.
    restPoint = skeleton[bone].position + turns[bone] * (restPoint - skeleton[bone].position);
  }
  return restPoint + shift;
}

void Pose::Orient(int bone, Quat rotation) {
  turns[bone] = glm::normalize(glm::conjugate(Rotation(skeleton[bone].parent)) * rotation);
}

void Pose::Aim(int bone, Vec3 restPoint, Vec3 target) {
  const Vec3 pivot = Position(bone);
  const Quat swing(Normalized(Carry(bone, restPoint) - pivot), Normalized(target - pivot));
  Orient(bone, swing * Rotation(bone));
}

void Pose::Reach(int end, Vec3 target, float swivel) {
  const int lower = skeleton[end].parent;
  const int upper = skeleton[lower].parent;
  const Vec3 restUpper = skeleton[lower].position - skeleton[upper].position;
  const Vec3 restLower = skeleton[end].position - skeleton[lower].position;
  const Vec3 restHinge = Normalized(glm::cross(restLower, restUpper));
  const float a = Length(restUpper);
  const float b = Length(restLower);

  const Vec3 root = Position(upper);
  const Vec3 line = Normalized(target - root);
  // Stops just short of straight or fully folded, so that the joint keeps a bend.
  const float span = std::clamp(Distance(root, target), std::abs(a - b) + 1e-3F, a + b - 1e-4F);
  const Vec3 carriedHinge = Rotation(skeleton[upper].parent) * restHinge;
  const Vec3 outwards = AngleAxis(swivel, line) * Normalized(glm::cross(carriedHinge, line));
  // The law of cosines: with both bones 0.3 long and a span of 0.36, the joint lies 0.18 along the
  // line and 0.24 out from it.
  const float along = (a * a - b * b + span * span) / (2 * span);
  const Vec3 joint = line * along + outwards * std::sqrt(std::max(0.0F, a * a - along * along));

  const Vec3 hinge = glm::cross(line, outwards);
  const auto taking = [&](Vec3 rest, Vec3 now) {
    return LookRotation(now, hinge) * glm::conjugate(LookRotation(rest, restHinge));
  };
  // The upper bone goes first, because the lower one's turn is taken relative to it.
  Orient(upper, taking(restUpper, joint));
  Orient(lower, taking(restLower, line * span - joint));
}

Clip Record(const Skeleton& skeleton, float length, Wrap wrap,
            const std::function<void(Pose&, float)>& posing) {
  Clip clip{length, wrap};
  for (const Skeleton::Bone& bone : skeleton.bones) clip.tracks.push_back({bone.name});
  // One second gives 40 steps and two give 60, each with one more key, as both ends are sampled.
  const int steps = std::max(FewestSamples, static_cast<int>(length * SamplesPerSecond));
  for (int step = 0; step <= steps; ++step) {
    Pose pose(skeleton);
    posing(pose, length * step / steps);
    clip.tracks[0].positions.push_back(pose.Position(0));
    for (int bone = 0; bone < skeleton.Count(); ++bone) {
      clip.tracks[bone].rotations.push_back(pose.TurnOf(bone));
    }
    for (const auto& [bone, scale] : pose.scales) clip.tracks[bone].scales.push_back(scale);
  }
  return clip;
}

}  // namespace fern::art
