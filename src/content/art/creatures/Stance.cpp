#include "content/art/creatures/Stance.h"

namespace fern::art {
namespace {

// Seconds by which the tip of the tail, the nape and a second head are behind the trunk.
constexpr float TailLag = 0.26F;
constexpr float NeckLag = 0.05F;
constexpr float SecondHeadLag = 0.13F;

// Two necks fork sideways in a V, each turned this many degrees out to its own side, and the
// heads yaw out as much again: carried one over the other, the lower neck grew out of the
// upper head's throat, and a lowered pair would close on each other.
constexpr float NeckSplay = 10;
constexpr float HeadSplay = 12;
// Seen from the side, one head would hide the other, or its jaw would look to rest on the other's
// skull and horns: the first is carried low and ahead, its neck bowed and its snout down, and the
// second high and back, so that from either side, roaring, biting or running, one shows clear
// above the other.
constexpr float NeckStagger = 35;
constexpr float HeadStagger = 30;
// It falls with its right flank up, and both necks would lie out behind its back, one on the
// other. They fan apart along the ground in a V ahead of the shoulders: the upper one towards its
// back and the lower one towards its belly, each head on its side. Swung further round, the lower
// head would lie against the chest with its jaws to the belly.
constexpr float UpperHeadFan = -45;
constexpr float LowerHeadFan = 60;

// How far a dead leg reaches, of its length held straight: the knee gives. An upper one gives a
// little less, or it would fold into the belly.
constexpr float LimpReach = 0.88F;
constexpr float UpperReach = 0.9F;
// How far a dead beast's legs fan out along its trunk, for each length they reach out from it.
constexpr float LegSplay = 0.3F;

Quat Bend(Vec2 angles) { return Euler(angles.x, angles.y, 0); }

class Poser {
 public:
  Poser(Pose& pose, const Rig& rig, const Motion& motion, float now, const Outline* outline)
      : pose(pose),
        rig(rig),
        anatomy(rig.anatomy),
        motion(motion),
        now(now),
        stance(motion(now)),
        outline(outline) {}

  void PoseAll() {
    pose.shift = stance.shift;
    pose.Turn(rig.hips, Euler(stance.lean));
    for (const int bone : {rig.belly, rig.chest}) pose.Turn(bone, Bend(stance.spine / 2.0F));
    const int legs = anatomy.OnAllFours() ? 4 : 2;
    float sink = 0;
    for (int leg = 0; leg < legs; ++leg) sink = std::max(sink, Overreach(leg));
    pose.shift.y -= sink * (1 - stance.fallen);
    for (int leg = 0; leg < 4; ++leg) leg < legs ? PoseLeg(leg) : PoseArm(leg % 2);
    PoseTail();
    for (int side = 0; side < rig.HeadCount(); ++side) PoseNeck(side);
  }

 private:
  struct FootPlace {
    Vec3 ankle;
    Quat tilt;
    Quat toes;
  };

  const LimbAnatomy& LimbOf(int leg) const { return leg < 2 ? anatomy.hind : anatomy.fore; }
  int BoneOf(int leg, int joint) const {
    return rig.Sided((leg < 2 ? rig.hind : rig.fore)[joint], leg % 2);
  }

  // Where a foot lies once the body has keeled over: the legs give at the knee, the lower ones
  // resting on the ground out from the belly and the upper ones across them, a hind foot on the
  // lower foot and a forefoot on the forearm, where it clears a chest that hangs lower than the
  // hips. An upper leg lies square out from the trunk: swung forward with the lower one, its thigh
  // would roll up into a ball against the belly. On all fours, the hind legs splay back and the
  // forelegs forward, or the four would stand out side by side like a toy's.
  Vec3 FallenBall(int leg) const {
    const LimbAnatomy& limb = LimbOf(leg);
    const Vec3 hip = pose.Position(BoneOf(leg, 0));
    const int root = leg < 2 ? rig.hips : rig.chest;
    const Quat trunk = pose.Rotation(root);
    Vec3 straight = pose.Carry(root, OnSide(StretchedBall(leg), leg % 2));
    straight.y = std::max(straight.y, limb.ball.y);
    const float splay = anatomy.OnAllFours() ? (leg < 2 ? -LegSplay : LegSplay) : 0;
    const Vec3 along = Flat(trunk * axis::Forward) * splay;
    // One that only tips over lets all its legs down on their own side, the lower ones bent further
    // to lie out beside it: swung round with the trunk, they would lie under its chest.
    const float tipped = Clamp01((anatomy.deathRoll - 40) / 30);
    if (leg % 2 == 1) {
      const Vec3 way =
          Lerp(Flat(trunk * -axis::Right), Normalized(Flat(straight - hip)), tipped) + along;
      // It falls on them: held out straight, they would fold up under it.
      const float lying = std::max(stance.limp, Clamp01(2 * stance.fallen));
      return Lerp(straight, LimpBall(leg, way, 0, Lerp(0.8F, LimpReach, tipped)), lying);
    }
    const Vec3 way = Lerp(Flat(trunk * axis::Right), Flat(trunk * -axis::Up), tipped) + along;
    const float across = limb.ball.radius * (leg < 2 ? 2.2F : 4.0F) * tipped;
    return Lerp(straight, LimpBall(leg, way, across, UpperReach), stance.limp);
  }

  // Where a foot goes once its leg gives way: from where it stood, carried round with the trunk as
  // it keels over, to where it lies. Left where it stood, the trunk would come down on it.
  Vec3 GivingWay(int leg, Vec3 planted) const {
    const int root = leg < 2 ? rig.hips : rig.chest;
    const Quat trunk = pose.Rotation(root);
    const Vec3 hip = pose.Position(BoneOf(leg, 0));
    const Vec3 stood = planted - OnSide(LimbOf(leg).top.Position(), leg % 2);
    const Vec3 lies = glm::conjugate(trunk) * (FallenBall(leg) - hip);
    return hip + trunk * Lerp(stood, lies, stance.fallen);
  }

  // The ball of the foot at rest, with the leg stretched out straight.
  Vec3 StretchedBall(int leg) const {
    const LimbAnatomy& limb = LimbOf(leg);
    // A hind leg that stands under the hips reaches forward, or its foot would lie on the tail.
    const float forward = leg < 2 && !anatomy.OnAllFours() ? 0.3F : 0.05F;
    return limb.ball.Position() + Vec3(0, -0.1F, forward) * limb.top.y;
  }

  // That way from the hip and that high above the ground, with the leg reaching that share of its
  // stretch.
  Vec3 LimpBall(int leg, Vec3 way, float height, float reach) const {
    const LimbAnatomy& limb = LimbOf(leg);
    const Vec3 hip = pose.Position(BoneOf(leg, 0));
    const float span = reach * Distance(limb.top.Position(), StretchedBall(leg));
    Vec3 ball = hip + axis::Up * (limb.ball.y * 1.3F + height - hip.y);
    const float drop = hip.y - ball.y;
    return ball + Normalized(way) * std::sqrt(std::max(span * span - drop * drop, 0.0F));
  }

  FootPlace PlaceFoot(int leg) const {
    const LimbAnatomy& limb = LimbOf(leg);
    const Stance::Footing& footing = stance.feet[leg];
    const Vec3 planted = OnSide(limb.ball.Position(), leg % 2) + footing.offset;
    const Vec3 ball = Lerp(planted, GivingWay(leg, planted), SmoothStep(0, 0.3F, stance.fallen));
    // The foot rolls with the leg's swing, so the heel lifts behind the body.
    const auto slant = [](Vec3 leg) {
      return glm::degrees(std::atan2(leg.z, std::hypot(leg.x, leg.y)));
    };
    const float swing = slant(pose.Position(BoneOf(leg, 0)) - ball) -
                        slant(limb.top.Position() - limb.ball.Position());
    const bool pillar = limb.foot == Foot::Pillar;
    const Quat tilt =
        Euler(swing * (swing > 0 ? 1.3F : 0.7F) + footing.curl * (pillar ? 25 : 12), 0, 0);
    const float room = Clamp01(footing.offset.y / std::max(limb.digitLength, limb.ball.radius * 2));
    const Quat toes = Euler(footing.curl * glm::degrees(room) * 1.1F, 0, 0);
    const Quat fallen = Euler(stance.lean * stance.fallen);
    const Quat heel = fallen * Slerp(tilt, {}, stance.fallen);
    // Fallen, the toes curl a little; a round foot hangs from its ankle, its sole turned away
    // behind it rather than held out flat like a toy's.
    const Quat lying = Euler(pillar ? 60 : 15, 0, 0);
    return {ball + heel * OnSide(limb.ankle.Position() - limb.ball.Position(), leg % 2), heel,
            fallen * Slerp(toes, lying, stance.fallen)};
  }

  // How far the body must come down for this leg to reach its foot without locking.
  float Overreach(int leg) const {
    const LimbAnatomy& limb = LimbOf(leg);
    const float reach = 0.99F * (Distance(limb.top.Position(), limb.middle.Position()) +
                                 Distance(limb.middle.Position(), limb.ankle.Position()));
    const Vec3 span = pose.Position(BoneOf(leg, 0)) - PlaceFoot(leg).ankle;
    const float out = std::min(Length(Flat(span)), reach * 0.8F);
    return span.y - std::sqrt(reach * reach - out * out);
  }

  void PoseLeg(int leg) {
    const FootPlace foot = PlaceFoot(leg);
    // Lifted as far as its toes would go underground once it is there.
    const auto place = [&](float lift) {
      pose.Reach(BoneOf(leg, 2), foot.ankle + axis::Up * (lift * stance.fallen));
      pose.Orient(BoneOf(leg, 2), foot.tilt);
      pose.Orient(BoneOf(leg, 3), foot.toes);
    };
    place(0);
    place(FootClearance(leg));
  }

  // How far a fallen foot, lying on its side, must rise for the edge of its toes or its sole to be
  // out of the ground.
  float FootClearance(int leg) const {
    if (!outline) return 0;
    float lowest = 0;
    for (const Landmark& mark : outline->limbs) {
      const int bone = rig.Sided(mark.bone, leg % 2);
      if (bone == BoneOf(leg, 2) || bone == BoneOf(leg, 3)) {
        lowest = std::min(lowest, pose.Carry(bone, OnSide(mark.position, leg % 2)).y);
      }
    }
    return -lowest;
  }

  void PoseArm(int side) {
    const float reach = motion(now - 0.06F * side).arms;
    const float out = std::max(reach, 0.0F);
    // Tucked in, the elbow stays by the chest and the forearm folds up, so that a wing's feathers
    // keep ahead of the knee.
    const float tuck = std::max(-reach, 0.0F);
    const float outwards = (side == 0 ? 1 : -1) * out;
    pose.Turn(BoneOf(2 + side, 0),
              Euler(10 * tuck - 40 * out - Upright(side), 14 * outwards, 18 * outwards));
    pose.Turn(BoneOf(2 + side, 1), Euler(22 * out - 42 * tuck, 0, 0));
    pose.Turn(BoneOf(2 + side, 2), Euler(-22 * reach, 0, 0));
    const LimbAnatomy& arm = anatomy.fore;
    Settle(BoneOf(2 + side, 0), OnSide(arm.middle.Position(), side), arm.middle.radius, 0);
    // On its feet, it holds a hand well clear of the ground, as its fingers hang below it.
    Settle(BoneOf(2 + side, 1), OnSide(arm.ball.Position(), side),
           arm.ball.radius * 1.5F + 2 * arm.digitLength * (1 - stance.fallen), 0.3F * stance.limp);
    if (!outline) return;
    // A feathered arm first lifts at the shoulder, or its wing would sweep the ground.
    Prop(BoneOf(2 + side, 0), BoneOf(2 + side, 1), side, arm.middle.Position(), outline->limbs);
    Prop(BoneOf(2 + side, 1), BoneOf(2 + side, 1), side, arm.ball.Position(), outline->limbs);
  }

  // How far a winged arm swings forward against the trunk's bow, so that its feathers hang as
  // they do standing, clear of the legs.
  float Upright(int side) const {
    const int forearm = BoneOf(2 + side, 1);
    const bool winged = outline && std::ranges::any_of(outline->limbs, [&](const Landmark& mark) {
                          return rig.Sided(mark.bone, side) == forearm;
                        });
    if (!winged) return 0;
    const Vec3 ahead = pose.Rotation(rig.chest) * axis::Forward;
    return glm::degrees(std::asin(std::clamp(-ahead.y, -1.0F, 1.0F))) * (1 - stance.fallen);
  }

  // Lifts a point that moves with the bone out of the ground, or lets it down when limp.
  void Settle(int bone, Vec3 restPoint, float clearance, float limp) {
    const Vec3 pivot = pose.Position(bone);
    const Vec3 arm = pose.Carry(bone, restPoint) - pivot;
    const float height = std::max(Lerp(pivot.y + arm.y, clearance, limp), clearance);
    const float steepest = std::max(std::abs(arm.y), Length(arm) * 0.7F);
    const float rise = std::clamp(height - pivot.y, -steepest, steepest);
    const float run = std::sqrt(std::max(glm::dot(arm, arm) - rise * rise, 0.0F));
    pose.Aim(bone, restPoint, pivot + Normalized(Flat(arm)) * run + axis::Up * rise);
  }

  void PoseTail() {
    for (size_t i = 0; i < rig.tail.size(); ++i) {
      const float along = (i + 1.0F) / rig.tail.size();
      const Stance then = motion(now - TailLag * along);
      const float left = (then.shift.y - stance.shift.y) / rig.HipHeight() * (1 - stance.fallen);
      const float trail = std::clamp(120 * left, -22.0F, 22.0F) * (1 - stance.stiffTail);
      const Vec2 drag(trail - then.lean.x * 0.5F * along, 0);
      const Quat trunk = Euler(then.lean.x, then.lean.y, stance.lean.z);
      pose.Orient(rig.tail[i], trunk * Bend(then.tail * along + drag));
      const Vertebra& end = anatomy.tail[i + 1];
      Settle(rig.tail[i], PositionOf(end), Lerp(end.radius, end.width, stance.fallen), then.limp);
      if (outline) Prop(rig.tail[i], rig.tail[i], 0, PositionOf(end), outline->tail);
    }
  }

  // Swings the bone up until nothing that `carrier` bears, of `marks` on the right side, is
  // underground.
  void Prop(int bone, int carrier, int side, Vec3 restEnd, const std::vector<Landmark>& marks) {
    const Vec3 end = OnSide(restEnd, side);
    // A point nearer the root than the end rises less as the end rises: a feather or a plate low on
    // the bone takes more than one swing.
    for (int swing = 0; swing < 3; ++swing) {
      float lowest = 0;
      float reach = 0;
      for (const Landmark& mark : marks) {
        if (rig.Sided(mark.bone, side) != carrier) continue;
        const Vec3 at = pose.Carry(carrier, OnSide(mark.position, side));
        if (at.y < lowest) {
          lowest = at.y;
          reach = Distance(at, pose.Position(bone));
        }
      }
      if (lowest >= 0) return;
      const float lever = Distance(pose.Carry(bone, end), pose.Position(bone)) / reach;
      pose.Aim(bone, end,
               pose.Carry(bone, end) - axis::Up * (lowest * std::clamp(lever, 1.0F, 3.0F)));
    }
  }

  void PoseNeck(int side) {
    const float time = now - SecondHeadLag * side;
    const float fan = rig.HeadCount() == 2 ? (side == 0 ? UpperHeadFan : LowerHeadFan) : 0;
    const Quat chest = Euler(0, fan * stance.fallen, 0) * pose.Rotation(rig.chest);
    // Two heads each look more to their own side, which keeps them apart.
    const auto apart = [&](Vec2 bend) {
      const bool inwards = rig.HeadCount() == 2 && (bend.y < 0) == (side == 0);
      return inwards ? Vec2(bend.x, bend.y * 0.3F) : bend;
    };
    // Out to its own side, and down for the first head and up for the second.
    const float way = rig.HeadCount() == 2 ? (side == 0 ? 1 : -1) : 0;
    // Lying, they fan apart along the ground instead.
    const float stagger = 1 - stance.fallen;
    const Vec2 splay = Vec2(NeckStagger * stagger, NeckSplay) * way;
    for (size_t i = 0; i < rig.neck.size(); ++i) {
      const float along = (i + 1.0F) / rig.neck.size();
      const Stance then = motion(time - NeckLag * along);
      const int bone = rig.Sided(rig.neck[i], side);
      pose.Orient(bone, chest * Bend((apart(then.neck) + splay) * Lerp(0.4F, 1, along)));
      Settle(bone, OnSide(rig.NeckPoint(i + 1), side), anatomy.neck[i + 1].radius, then.limp);
    }
    Stance then = motion(time);
    then.head.x += HeadStagger * stagger * way;
    const float yaw = apart({0, then.neck.y + then.head.y}).y + HeadSplay * way;
    const Quat level =
        Euler(then.head.x, stance.lean.y + stance.spine.y + yaw + fan * stance.fallen, then.head.z);
    const int head = rig.Sided(rig.head, side);
    const Quat rolled = chest * Euler(then.head.x, yaw, then.head.z);
    pose.Orient(head, Slerp(level, rolled, stance.fallen * anatomy.deathHeadRoll));
    pose.scales[rig.Sided(rig.lids, side)] = {Lerp(1, Rig::LidsShut, then.limp), 1, 1};
    if (rig.ruff >= 0)
      pose.scales[rig.Sided(rig.ruff, side)] = Lerp(Vec3(1), Rig::RuffFolded, then.limp);
    Settle(head, OnSide(rig.Snout(), side), anatomy.head.length * anatomy.head.jawDepth, then.limp);
    // Fallen, the head keeps the line of the neck's last stretch, so that a frill or a ruff that
    // sweeps back over the neck does not cut into it.
    const Quat lying = pose.Rotation(head);
    const int last = rig.Sided(rig.neck.back(), side);
    pose.Orient(last, Slerp(pose.Rotation(last), lying, stance.fallen));
    pose.Orient(head, lying);
    pose.Turn(rig.Sided(rig.jaw, side), Euler(then.jaw * (anatomy.Hunts() ? 1 : 0.65F), 0, 0));
    PropHead(side);
  }

  // How far the lowest point of that head is above the ground.
  float HeadClearance(int side) const {
    float lowest = INFINITY;
    for (const Landmark& mark : outline->head) {
      lowest =
          std::min(lowest, pose.Carry(rig.Sided(mark.bone, side), OnSide(mark.position, side)).y);
    }
    return lowest;
  }

  // A head lies on whatever of it reaches lowest, a frill, a horn or the back of the jaw: the neck
  // raises it until nothing of it is underground, from the root first so that the last stretch
  // keeps its bend to the head.
  void PropHead(int side) {
    if (!outline) return;
    std::vector<int> chain;
    for (const int bone : rig.neck) chain.push_back(rig.Sided(bone, side));
    chain.push_back(rig.Sided(rig.head, side));
    std::vector<Quat> held(chain.size());
    const Vec3 nape = OnSide(rig.NeckPoint(rig.neck.size()), side);
    for (size_t i = 0; i < 2 * rig.neck.size(); ++i) {
      const size_t lifted = (i + rig.neck.size() - 1) % rig.neck.size();
      const float sunk = -HeadClearance(side);
      if (sunk <= 0) return;
      for (size_t after = lifted + 1; after < chain.size(); ++after) {
        held[after] = pose.Rotation(chain[after]);
      }
      pose.Aim(chain[lifted], nape, pose.Carry(chain[lifted], nape) + axis::Up * sunk);
      for (size_t after = lifted + 1; after < chain.size(); ++after) {
        pose.Orient(chain[after], held[after]);
      }
    }
  }

  Pose& pose;
  const Rig& rig;
  const Anatomy& anatomy;
  const Motion& motion;
  float now;
  Stance stance;
  const Outline* outline;
};

}  // namespace

void Assume(Pose& pose, const Rig& rig, const Motion& motion, float seconds,
            const Outline* outline) {
  Poser(pose, rig, motion, seconds, outline).PoseAll();
}

}  // namespace fern::art
