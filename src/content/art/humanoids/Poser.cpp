/*
 * Turns goals for the trunk, hands and feet into bone rotations on a borrowed Pose. Limb goals end
 * in Reach, which measures from where the bones stand at that moment, so moving the trunk
 * afterwards would carry hands and feet off their targets. Record binds a fresh Poser to the pose
 * being sampled at each time.
 */
#include "content/art/humanoids/Poser.h"

namespace fern::art {

Vec3 Along(const std::vector<Clip::Key<Vec3>>& keys, float time) {
  Vec3 result;
  for (int i = 0; i < 3; ++i) {
    std::vector<Clip::Key<float>> values;
    for (const auto& key : keys) values.push_back({key.time, key.value[i]});
    result[i] = Interpolate(values, time);
  }
  return result;
}

void Poser::Trunk(Vec3 hips, Vec3 ribs, Vec3 head) {
  pose.Orient(bone::Hips, Euler(hips));
  pose.Orient(bone::Waist, Euler((hips + ribs) / 2.0F));
  pose.Orient(bone::Ribs, Euler(ribs));
  pose.Orient(bone::Head, Euler(head));
}

void Poser::SetPivots(Quat rotation) {
  // Relies on bone numbering: the bone after each pivot is the one to hold still, so its rotation
  // is read before the pivot turns and put back after.
  for (const int pivot : {bone::LowerPivot, bone::UpperPivot}) {
    const Quat above = pose.Rotation(pivot + 1);
    pose.Orient(pivot, rotation);
    pose.Orient(pivot + 1, above);
  }
}

void Poser::Grasp(Side side, Vec3 point, Vec3 fingers, Vec3 thumb, Vec3 elbow) {
  const Quat hand = LookRotation(thumb, glm::cross(thumb, side == LeftSide ? -fingers : fingers));
  // The wrist goes short of `point` by the turned grip offset, so that the grip itself lands
  // there.
  Reach(bone::Hand + int{side}, point - hand * OnSide(side, body.Grip()), elbow);
  pose.Orient(bone::Hand + int{side}, hand);
}

void Poser::Fist(Side side, Vec3 point, Vec3 thumb, Vec3 elbow) {
  const int hand = bone::Hand + int{side};
  // A first reach, just to learn which way the forearm runs; Grasp then reaches again with the
  // grip offset.
  Reach(hand, point, elbow);
  const Vec3 fingers = Normalized(pose.Position(hand) - pose.Position(body.skeleton[hand].parent));
  // Takes away 60% of the thumb's share along the fingers: a thumb at 45 degrees keeps 0.28 of its
  // 0.71.
  Grasp(side, point, fingers,
        Normalized(thumb) - fingers * glm::dot(fingers, Normalized(thumb)) * 0.6F, elbow);
}

void Poser::Step(Side side, Vec3 sole, Vec3 angles) {
  const int foot = bone::Foot + int{side};
  // Negative pitch also lifts the knee's direction; a positive one, such as 55, turns the foot
  // alone.
  Reach(foot, sole + axis::Up * body.At(foot).y,
        Euler(std::min(angles.x, 0.0F), angles.y, 0) * axis::Forward);
  pose.Orient(foot, Euler(angles));
}

void Poser::Reach(int end, Vec3 target, Vec3 bendTowards) {
  const int middle = body.skeleton[end].parent;
  const Vec3 root = pose.Position(body.skeleton[middle].parent);
  const Vec3 line = Normalized(target - root);
  // Solved twice. The first pass shows where the middle joint falls; the signed angle about the
  // root-to-target line, from there to the wanted side, is then the twist for the second. The
  // cross products drop whatever lies along that line, so `bendTowards` need be neither unit
  // length nor square to it.
  pose.Reach(end, target);
  const Vec3 is = glm::cross(line, pose.Position(middle) - root);
  const Vec3 wanted = glm::cross(line, bendTowards);
  pose.Reach(
      end, target,
      glm::degrees(std::atan2(glm::dot(glm::cross(is, wanted), line), glm::dot(is, wanted))));
}

Clip Record(const Physique& body, float length, Wrap wrap,
            const std::function<void(Poser, float)>& posing) {
  return Record(body.skeleton, length, wrap, [&](Pose& pose, float time) {
    posing({body, pose}, time);
  });
}

}  // namespace fern::art
