#include "content/art/humanoids/Bow.h"
#include "content/art/humanoids/HumanoidMotions.h"
#include "content/art/humanoids/Poser.h"

namespace fern::art::moves {
namespace {

// He stands this far to the side, so that the arrow at his cheek is over the origin.
constexpr float Aside = 0.2F;
const Vec3 DrawingElbow{-1, 0.25F, -0.45F};
const Vec3 RestingElbow{-0.5F, -0.6F, -0.8F};

struct BowPose {
  Vec3 Nock(float draw) const { return grip + rotation * (ArrowRest - axis::Forward * draw); }
  Vec3 Forward() const { return rotation * axis::Forward; }
  Vec3 Up() const { return rotation * axis::Up; }

  Vec3 grip;
  Quat rotation;
};

// `raised` goes from 0, at the ready, to 1, taking aim. Both angles are degrees.
BowPose Stand(Poser poser, float raised, float breath = 0, float glance = 0) {
  poser.pose.shift = {0, -0.045F + breath * 0.004F, Aside};
  poser.Trunk({0, 160, 0}, Lerp(Vec3(4 - breath, 146, 0), Vec3(-2, 176, 0), raised),
              Lerp(Vec3(6, 118 + glance, 0), Vec3(2, 102, -5), raised));
  poser.SetPivots(Euler(0, 0, 90));
  poser.Step(LeftSide, {0.32F, 0, Aside + 0.08F}, {0, 118, 0});
  poser.Step(RightSide, {-0.3F, 0, Aside - 0.1F}, {0, 188, 0});
  const BowPose bow{
      Lerp(Vec3(0.54F, 1.33F + breath * 0.008F, -0.19F), {0.88F, 1.745F, -0.08F}, raised),
      Euler(Lerp(Vec3(24, 92, 10), {0, 90, 0}, raised))};
  poser.Grasp(LeftSide, bow.grip, bow.Forward(), bow.Up(), {0, -0.5F, 1});
  return bow;
}

void HoldArrow(Poser poser, Vec3 nock, Vec3 pointing, Vec3 thumb, Vec3 elbow) {
  poser.Grasp(RightSide, nock, pointing, thumb, elbow);
  poser.pose.Orient(bone::Held, LookRotation(thumb, -pointing));
}

}  // namespace

Clip Ready(const Physique& body) {
  return Record(body, 6, Wrap::Loop, [](Poser poser, float time) {
    const float glance =
        Interpolate({{1.5F, 0}, {2.1F, 42}, {3.4F, 46}, {4, -14}, {5, -12}, {5.6F, 0}}, time);
    const BowPose bow = Stand(poser, 0, 1.5F * std::sin(time * Pi * 2 / 3), glance);
    HoldArrow(poser, bow.Nock(BraceHeight), bow.Forward(), bow.Up(), RestingElbow);
  });
}

Clip Aim(const Physique& body) {
  return Record(body, 2, Wrap::Loop, [](Poser poser, float time) {
    const BowPose bow = Stand(poser, 1, std::sin(time * Pi));
    HoldArrow(poser, bow.Nock(DrawLength), bow.Forward(), bow.Up(), DrawingElbow);
  });
}

// The hand flies back from the string and goes on to the quiver. It draws the next arrow out by its
// nock, so that the point leaves last, then brings it down past his right shoulder, under the hat,
// and forward in front of him onto the rest, from the side of the bow that faces him.
Clip Reload(const Physique& body) {
  Clip clip = Record(body, 0.55F, Wrap::Hold, [&](Poser poser, float time) {
    const BowPose bow = Stand(poser, 1 - SmoothStep(0.12F, 0.5F, time));
    const Vec3 quiver = poser.pose.Carry(bone::Ribs, body.OnTorso({0.45F, 1.4F, -0.3F}));
    const Vec3 mouth = body.OnTorso({0.2F, 1.08F, -0.24F});
    const Vec3 intoQuiver =
        Normalized(poser.pose.Carry(bone::Ribs, mouth + Euler(0, 0, -27) * -axis::Up) -
                   poser.pose.Carry(bone::Ribs, mouth));
    const Vec3 nocked = bow.Nock(BraceHeight);
    const Vec3 hand = Along({{0, bow.Nock(DrawLength)},
                             {0.08F, {-0.2F, 1.9F, -0.3F}},
                             {0.24F, quiver},
                             {0.31F, quiver - intoQuiver * 0.3F},
                             {0.37F, {-0.55F, 1.9F, -0.03F}},
                             {0.45F, nocked + bow.rotation * Vec3(-0.06F, 0.08F, -0.28F)},
                             {0.52F, nocked}},
                            time);
    const float reaching = Interpolate({{0.06F, 0}, {0.24F, 1}, {0.3F, 1}, {0.48F, 0}}, time);
    const Vec3 elbow = Lerp(DrawingElbow, RestingElbow, InverseLerp(0.3F, 0.52F, time));
    poser.Grasp(RightSide, hand, Lerp(bow.Forward(), {0.5F, 0.8F, 0.4F}, reaching),
                Lerp(bow.Up(), {0, -0.2F, 1}, reaching), elbow);
    // Out of the quiver it hangs point down at his side, clear of his body, and swings up to point
    // ahead below the hand.
    const Vec3 pointing = Normalized(Along({{0.06F, bow.Forward()},
                                            {0.2F, intoQuiver},
                                            {0.31F, intoQuiver},
                                            {0.37F, {-0.2F, -0.95F, 0}},
                                            {0.45F, bow.Forward()},
                                            {0.52F, bow.Forward()}},
                                           time));
    const Vec3 side = Normalized(glm::cross(pointing, axis::Forward));
    const float onString =
        std::max(InverseLerp(0.12F, 0.06F, time), InverseLerp(0.46F, 0.52F, time));
    poser.pose.Orient(bone::Held, Slerp(LookRotation(glm::cross(side, pointing), -pointing),
                                        LookRotation(bow.Up(), -bow.Forward()), onString));
  });
  // The hand is empty until it has taken the next arrow from the quiver.
  const Vec3 gone(0.001F);
  return clip.Scale(body.skeleton[bone::Held].name, {{0, gone}, {0.26F, gone}, {0.28F, Vec3(1)}});
}

}  // namespace fern::art::moves
