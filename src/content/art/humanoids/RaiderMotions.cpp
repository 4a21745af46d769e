#include "content/art/humanoids/HumanoidMotions.h"
#include "content/art/humanoids/Humanoids.h"
#include "content/art/humanoids/Poser.h"

namespace fern::art::moves {
namespace {

constexpr float ReleaseTime = 2;
const Vec3 ElbowBack{0.6F, -0.3F, -1};
// The right hand's weapon points where its thumb does: ahead and out on the march, so that a long
// club clears the head, and out and back when a blow to the head throws the arms up.
const Vec3 WeaponAhead{0.55F, 0.25F, 0.8F};
const Vec3 WeaponFlung{0.8F, 0.3F, -0.5F};

// Lengths are shares of the hip's height.
struct Gait {
  float Period(const Physique& body, float speed) const {
    return body.hip * stride / (speed * contact);
  }

  // How far a planted foot travels, and for what share of the cycle.
  float stride;
  float contact;
  float lift;
  float crouch;
  // Negative is highest in mid-stance.
  float bounce;
  float lean;
  // How far below the shoulders the fists swing, in arm lengths.
  float fists;
};
constexpr Gait Walking{0.72F, 0.58F, 0.12F, 0.085F, -0.03F, 3, 0.85F};
constexpr Gait Running{0.8F, 0.34F, 0.34F, 0.11F, 0.035F, 14, 0.55F};

// `offset` is in arm lengths from the shoulder, as for the right arm.
void Swing(Poser poser, Side side, Vec3 offset, Vec3 thumb, Vec3 elbow = ElbowBack) {
  const Vec3 shoulder = poser.pose.Position(bone::Arm + int{side});
  poser.Fist(side, shoulder + OnSide(side, offset) * poser.body.arm, OnSide(side, thumb),
             OnSide(side, elbow));
}

// Feet apart, the left one `ahead` hip heights in front.
void Plant(Poser poser, float ahead) {
  const float x = poser.body.At(bone::Foot).x * 1.5F;
  poser.Step(RightSide, {x, 0, -ahead * poser.body.hip}, {0, 25, 0});
  poser.Step(LeftSide, {-x, 0, ahead * poser.body.hip}, {0, -15, 0});
}

void Tread(Poser poser, const Gait& gait, Side side, float phase) {
  const float swing = InverseLerp(gait.contact, 1, phase);
  const float ahead = 0.48F - InverseLerp(0, gait.contact, phase) + SmoothStep(0, 1, swing);
  const float height = gait.lift * std::sin(Pi * std::pow(swing, 0.75F));
  const Vec3 sole = Vec3(0, height, ahead * gait.stride) * poser.body.hip;
  const float toes = Interpolate({{0, 0}, {0.25F, 150 * gait.lift}, {0.85F, -12}, {1, 0}}, swing);
  poser.Step(side, sole + OnSide(side, {poser.body.At(bone::Foot).x, 0, 0}),
             {toes, side == LeftSide ? -8 : 8, 0});
}

// The right foot lands at phase 0. `recoil` throws the head back.
void Stride(Poser poser, const Gait& gait, float phase, float recoil = 0) {
  const Physique& body = poser.body;
  const float sway = Wave(phase + 0.25F);
  const float dip = gait.bounce * std::cos((phase - gait.contact / 2) * 4 * Pi);
  poser.pose.shift = Vec3(0.025F * Wave(phase), -gait.crouch - dip, 0) * body.hip;
  poser.Trunk({gait.lean * 0.6F, -7 * sway, 0},
              {body.stoop + gait.lean - 40 * recoil, 11 * sway, -3 * Wave(phase)},
              {dip * 80 - 50 * recoil, 3 * sway, 15 * recoil});
  for (const Side side : {RightSide, LeftSide}) {
    Tread(poser, gait, side, Repeat(phase + (side == LeftSide ? 0.5F : 0), 1));
    const float forward = side == LeftSide ? sway : -0.6F * sway;
    const Vec3 fist(0.25F, 0.12F * forward - gait.fists, 0.25F + 0.4F * forward);
    Swing(poser, side, Lerp(fist, {0.75F, 0.1F, 0.5F}, recoil),
          side == RightSide ? Lerp(WeaponAhead, WeaponFlung, recoil) : Vec3(0.15F, 0.8F, 0.7F));
  }
}

Clip Cycle(const Physique& body, const Gait& gait, float speed) {
  const float period = gait.Period(body, speed);
  return Record(body, period, Wrap::Loop,
                [&](Poser poser, float time) { Stride(poser, gait, time / period); });
}

// It hops about shaking a fist, winds up, throws, and takes another dart from its back.
void Throw(Poser poser, float time) {
  const Physique& body = poser.body;
  const float jeer = Interpolate({{0, 0}, {0.2F, 1}, {1, 1}, {1.3F, 0}}, time);
  const float coil =
      Interpolate({{1.2F, 0}, {1.8F, 1}, {ReleaseTime, -0.5F}, {2.2F, -1}, {2.9F, 0}}, time);
  const float hop = jeer * Wave(time * 2.5F);
  poser.pose.shift = Vec3(0, -0.14F + 0.05F * hop, -0.18F * coil) * body.hip;
  poser.Trunk({0, 10 + 22 * coil, 0}, {body.stoop - 24 * coil - 8 * jeer, 10 + 42 * coil, 5 * hop},
              {-16 - 6 * coil, 8 * coil, -9 * hop});
  Plant(poser, 0.25F);
  const Vec3 easy(0.45F, -0.5F, 0.5F);
  Swing(poser, LeftSide,
        Lerp(easy + Vec3(0, 0.75F, 0.5F) * coil * (coil < 0 ? 0.4F : 1),
             {0.6F, 0.6F + 0.18F * hop, 0.35F}, jeer),
        {-0.5F, 0.6F, 0}, {1, -0.6F, -0.4F});
  const Vec3 hand = Along({{1.1F, easy},
                           {1.45F, {0.75F, 0.5F, 0}},
                           {1.82F, {0.7F, 0.6F, -0.45F}},
                           {ReleaseTime, {0.5F, 0.6F, 0.65F}},
                           {2.2F, {0, -0.4F, 0.85F}},
                           {2.45F, easy},
                           {2.8F, {0.65F, 0.45F, -0.3F}},
                           {3.3F, easy}},
                          time);
  const float level = Interpolate({{1.1F, 0}, {1.6F, 1}, {2.2F, 1}, {2.6F, 0}}, time);
  // Held wide of the hood from the wind-up to the throw, and as the next dart comes off its back,
  // so that the long shaft passes beside the head and its hood's tail, never through them.
  const float wide = Interpolate({{1.2F, 0},
                                  {1.8F, 1},
                                  {1.9F, 1},
                                  {ReleaseTime, -0.8F},
                                  {2.2F, 0},
                                  {2.45F, 0.3F},
                                  {2.8F, 1.2F},
                                  {3.3F, 0}},
                                 time);
  const Vec3 dart = Lerp(Vec3(0.15F, 1, 0.3F), {0.05F, 0.5F, 1}, level) + axis::Right * wide;
  Swing(poser, RightSide, hand, dart, {1, -0.6F, -0.4F});
  poser.pose.Orient(bone::Held, LookRotation(dart, axis::Right));
}

}  // namespace

Clip Walk(const Physique& body, float speed) { return Cycle(body, Walking, speed); }

Clip Run(const Physique& body, float speed) { return Cycle(body, Running, speed); }

Clip Reel(const Physique& body, float speed) {
  return Record(body, 0.6F, Wrap::Hold, [&](Poser poser, float time) {
    Stride(poser, Walking, time / Walking.Period(body, speed),
           Interpolate({{0, 0}, {0.12F, 1}, {0.6F, 0}}, time));
  });
}

Clip Jeer(const Physique& body) {
  return Record(body, 1.6F, Wrap::Loop, [&](Poser poser, float time) {
    const float beat = Wave(time / 0.8F);
    poser.pose.shift.y = (0.025F * beat - 0.09F) * body.hip;
    poser.Trunk({}, {body.stoop * 0.5F - 4 * beat, 6 * Wave(time / 1.6F), 5},
                {-14 - 5 * beat, 0, 0});
    Plant(poser, 0.1F);
    // Shaken out to the side and a little back, clear of the head and its ears.
    Swing(poser, RightSide, {0.8F, 0.35F + 0.15F * beat, -0.2F}, {0.5F, 1, -0.3F}, {1, -1, 0});
    Swing(poser, LeftSide, {0.4F, -0.65F, 0.35F}, {-0.3F, 0.5F, 1});
  });
}

Clip Kneel(const Physique& body) {
  return Record(body, 1.2F, Wrap::Hold, [&](Poser poser, float time) {
    const float down = Interpolate({{0, 0}, {0.25F, 1}, {0.8F, 0.95F}, {1.2F, 0}}, time);
    const float x = body.At(bone::Foot).x;
    poser.pose.shift.y = -Lerp(0.07F, 0.42F, down) * body.hip;
    poser.Trunk({10 * down, 0, 0}, {body.stoop + 22 * down, -10 * down, 0}, {22 * down, 0, 0});
    poser.Step(RightSide, Vec3(x, 0.08F * body.hip * down, -0.45F * body.hip * down),
               {55 * down, 0, 0});
    poser.Step(LeftSide, {-x, 0, 0.3F * body.hip * down}, {0, -10, 0});
    // The weapon dips ahead and out as it goes down, its point well below the face.
    Swing(poser, RightSide, {0.3F + 0.3F * down, -0.8F + 0.25F * down, 0.3F},
          Lerp(Vec3(0.2F, 0.6F, 1), {0.45F, -0.35F, 1}, down));
    Swing(poser, LeftSide, {0.25F - 0.45F * down, -0.8F + 0.15F * down, 0.2F}, {-1, 0, 1},
          {1, 0, -0.3F});
  });
}

Clip Fall(const Physique& body) {
  return Record(body, 1.1F, Wrap::Hold, [&](Poser poser, float time) {
    const float over =
        Interpolate({{0, 0.05F}, {0.3F, 0.35F}, {0.6F, 1}, {0.72F, 0.95F}, {0.85F, 1}}, time);
    const float limp = SmoothStep(0.45F, 0.95F, time);
    const float kick = Interpolate({{0.25F, 0}, {0.65F, 1}, {1, 0}}, time) * body.hip;
    const float back = 0.15F * body.Girth();
    poser.pose.shift = {0, (back - body.hip) * over * over - 0.03F, -0.6F * body.hip * over};
    poser.Trunk({-90 * over, 0, 0}, {-88 * std::sqrt(over), 0, 0}, {-72 * over, 0, 30 * limp});
    for (const Side side : {RightSide, LeftSide}) {
      const bool left = side == LeftSide;
      const Vec3 sole(body.At(bone::Foot).x * (1 + over),
                      kick * (left ? 0.2F : 0.4F) - 0.04F * body.bulk * over,
                      body.hip * over * (left ? 0.15F : 0.28F));
      poser.Step(side, OnSide(side, sole), {-65 * over, (left ? -35 : 35) * over, 0});
      const Vec3 lying(0.95F, (0.07F * body.bulk - back) / body.arm, left ? 0.3F : -0.45F);
      // The arms fly wide, so that what the hands hold falls clear of the head.
      Swing(poser, side, Lerp(Vec3(0.85F, 0.3F, -0.1F), lying, limp),
            Lerp(Vec3(0.7F, 0.7F, -0.3F), {0, 0.05F, -1}, limp), {0.3F, -1 + limp, limp});
    }
  });
}

Clip Toss(const Physique& body) {
  Clip clip = Record(body, 3.4F, Wrap::Loop, Throw);
  const Vec3 gone(0.001F);
  clip.Scale(body.skeleton[bone::Held].name,
             {{ReleaseTime - 0.02F, Vec3(1)}, {ReleaseTime, gone}, {2.75F, gone}, {2.9F, Vec3(1)}});
  return clip.At(ReleaseTime, GoblinRelease);
}

Vec3 TossReleasePoint(const Physique& body) {
  Pose pose(body.skeleton);
  Throw({body, pose}, ReleaseTime);
  return pose.Position(bone::Held);
}

}  // namespace fern::art::moves
