/*
 * Builds the clips of a creature that stays on its spot, from idling and feeding to roaring and
 * dying, along with the helpers that other motions share. Each clip is a function of time: it
 * starts from the stance at ease and layers offsets on it, in degrees or in hip heights, so that
 * one recipe fits creatures of different size. Perform then samples that function into poses and
 * records them. The helpers add to a stance while some steps assign a field outright, so order
 * matters: an assignment wipes out whatever was added to that field before it.
 */
#include "content/art/creatures/Motions.h"

#include "content/art/creatures/Creature.h"
#include "content/art/creatures/CreatureSculptor.h"

namespace fern::art::motions {
namespace {

namespace events = creature_events;

// Hurt lasts exactly this long, so its clip ends just as the jolt in Flinch dies away to nothing.
constexpr float FlinchSeconds = 0.6F;

// Poses the whole skeleton with nothing but a stoop applied and reads off where the snout ends up.
// The motion ignores its time, so the pose is a still one.
Vec3 StoopedSnout(const Rig& rig, float amount) {
  Stance stance;
  Stoop(stance, rig, amount);
  Pose pose(rig.skeleton);
  Assume(
      pose, rig, [&](float) { return stance; }, 0);
  return pose.Carry(rig.head, rig.Snout());
}

// Draws breath from `start`, and bellows from 0.45 s later until 0.4 s before `end`.
void Bellow(Stance& stance, const Rig& rig, float t, float start, float end) {
  const float draw = Interpolate({{start, 0}, {start + 0.35F, 1}, {start + 0.6F, 0}}, t);
  // For a roar from 0 to 2.8 s this swells from 0.3 s, is full at 0.6 s, sags to 0.9 by 2.3 s and
  // is gone at 2.8 s. Keep `end` more than 1.1 s after `start`, or these keys fall out of order.
  const float blast =
      Interpolate({{start + 0.3F, 0}, {start + 0.6F, 1}, {end - 0.5F, 0.9F}, {end, 0}}, t);
  const float sweep = Wave(InverseLerp(start + 0.45F, end, t)) * blast;
  Stoop(stance, rig, 0.18F * blast - 0.3F * draw);
  stance.shift.z += (0.07F * blast - 0.05F * draw) * rig.HipHeight();
  stance.neck.y += 16 * sweep;
  stance.head += Vec3(-26 * blast, 0, 9 * sweep + 1.5F * blast * Wave(t * 7));
  stance.jaw += blast * (42 + 2 * Wave(t * 6));
  stance.tail += Vec2(16 * blast, -30 * sweep);
  stance.arms += blast * 0.8F - draw * 0.5F;
}

}  // namespace

// The lambda holds the rig by reference, so the rig must still be alive whenever the outline is
// made.
Asset<Outline> OutlineOf(const Rig& rig) {
  return {fmt::format("{} outline", rig.anatomy.name),
          [&rig] { return CreatureSculptor::OutlineOf(rig); }};
}

// Assume is handed the motion itself rather than one stance, so it can ask for times other than
// `t`. A loop wraps those times round its length. Other clips only have them held at 0 from below,
// so their motions must cope with times past the end.
Clip Perform(const Rig& rig, float length, Wrap wrap, const Motion& motion) {
  const Motion bounded = [&](float t) {
    return motion(wrap == Wrap::Loop ? Repeat(t, length) : std::max(t, 0.0F));
  };
  const Asset<Outline> outline = OutlineOf(rig);
  return Record(rig.skeleton, length, wrap,
                [&](Pose& pose, float t) { Assume(pose, rig, bounded, t, &*outline); });
}

// A looping clip should pass a whole number of breaths over its length, as LookAbout does with 3
// in 7 s, or the chest jumps where the loop joins.
Stance AtEase(const Rig& rig, float breaths) {
  const float breath = Wave(breaths);
  Stance stance{.shift = {0, (0.006F * breath - 0.01F) * rig.HipHeight(), 0},
                .neck = {-1.5F * breath, 0},
                // Curved, so that it shows from the front too.
                .tail = {0, 38},
                .jaw = rig.anatomy.Hunts() ? 7 + 3 * breath : 1,
                .arms = 0.08F * breath};
  // One foot a little ahead of the other.
  for (int leg = 0; leg < 4; ++leg) {
    // Legs 0 and 3 are the right hind and left fore, so a diagonal pair stands back and the other
    // forward, 0.18 hip heights apart.
    stance.feet[leg].offset.z = (leg == 0 || leg == 3 ? -0.09F : 0.09F) * rig.HipHeight();
  }
  return stance;
}

// Adds to the stance, so calls pile up. At 0.5, one on two legs sinks by 0.05 hip heights, leans
// 7.5 degrees and bends its neck by 26. A negative amount never lifts the hips, and on all fours
// it leaves the trunk's lean alone too: only spine, neck and head rear up.
void Stoop(Stance& stance, const Rig& rig, float amount) {
  const bool allFours = rig.anatomy.OnAllFours();
  stance.shift.y -= std::max(amount, 0.0F) * rig.HipHeight() * (allFours ? 0.03F : 0.1F);
  stance.lean.x += amount * (allFours ? (amount > 0 ? 4 : 0) : 15);
  stance.spine.x += amount * (allFours ? 2 : 8);
  stance.neck.x += amount * 52;
  stance.head.x += amount * 14;
}

float StoopTo(const Rig& rig, float height) {
  float low = -0.5F;
  float high = 1.3F;
  for (int i = 0; i < 10; ++i) {
    const float middle = (low + high) / 2;
    (StoopedSnout(rig, middle).y > height ? low : high) = middle;
  }
  return low;
}

float BiteReach(const Rig& rig, float height) { return StoopedSnout(rig, StoopTo(rig, height)).z; }

void Flinch(Stance& stance, const Rig& rig, float seconds) {
  const float jolt = Interpolate({{0, 0}, {0.1F, 1}, {0.22F, 0.8F}, {FlinchSeconds, 0}}, seconds);
  Stoop(stance, rig, -0.25F * jolt);
  stance.shift += Vec3(0.03F, -0.06F, -0.07F) * (jolt * rig.HipHeight());
  stance.lean.z -= 5 * jolt;
  stance.neck.y += 22 * jolt;
  stance.head += Vec3(-18, 0, -14) * jolt;
  stance.jaw += 30 * jolt;
  stance.tail += Vec2(14, -24) * jolt;
  stance.arms -= jolt;
}

Clip LookAbout(const Rig& rig) {
  constexpr float Length = 7;
  return Perform(rig, Length, Wrap::Loop, [&](float t) {
    const float look =
        Interpolate({{0.6F, 0}, {1.4F, 1}, {2.6F, 0.9F}, {3.7F, -1}, {5.2F, -0.85F}, {6.2F, 0}}, t);
    Stance stance = AtEase(rig, 3 * t / Length);
    Stoop(stance, rig, -0.1F * std::abs(look));
    stance.shift.x = 0.025F * look * rig.HipHeight();
    stance.spine.y = 5 * look;
    stance.neck.y = 20 * look;
    stance.head += Vec3(0, 12, -6) * look;
    stance.tail = {3 * Wave(t / Length), 30 * Wave(2 * t / Length + 0.15F)};
    return stance;
  });
}

Clip Forage(const Rig& rig) {
  constexpr float Length = 5;
  const bool hunts = rig.anatomy.Hunts();
  const float ground = StoopTo(rig, rig.anatomy.head.length * (hunts ? 0.7F : 0.3F));
  Clip clip = Perform(rig, Length, Wrap::Loop, [&](float t) {
    // A hunter is up again at 2.8 s, just as the blast of its bellow begins; a plant eater feeds
    // on until 3.4 s and is up by 4.4 s, before the loop joins.
    const float until = hunts ? 1.8F : 3.4F;
    const float down = Interpolate({{0, 0}, {1, 1}, {until, 1}, {until + 1, 0}}, t);
    Stance stance = AtEase(rig, 2 * t / Length);
    Stoop(stance, rig, ground * down);
    stance.neck.y = 9 * down * Wave(t * 0.4F);
    stance.head.x += down * (10 + 3 * Wave(t * (hunts ? 3 : 1.6F)));
    stance.tail.y = 26 * Wave(2 * t / Length + 0.2F);
    // Its arms fold in as it bows, or a feathered one would sweep the ground between its feet.
    stance.arms -= down;
    // Comes after the neck and tail are set, as it adds its sweep to them.
    if (hunts) Bellow(stance, rig, t, 2.5F, Length);
    // Swings between 0 and 16 degrees and starts shut; 1.6 chews a second make 8 whole ones in the
    // 5 s loop.
    if (!hunts) stance.jaw += 8 - 8 * std::cos(2 * Pi * t * 1.6F);
    return stance;
  });
  // As in Roar, the sound starts 0.4 s after the bellow does and stops 0.2 s before its end.
  return hunts ? clip.At(2.9F, events::RoarStart).At(4.8F, events::RoarStop) : clip;
}

Clip Alert(const Rig& rig) {
  return Perform(rig, 2.4F, Wrap::Loop, [&](float t) {
    const float cock =
        Interpolate({{0.3F, 0}, {0.5F, 1}, {1.1F, 1}, {1.35F, -1}, {2, -1}, {2.2F, 0}}, t);
    Stance stance = AtEase(rig, t / 1.2F);
    // Prey stands tall to see; a hunter keeps low and eyes it sidelong.
    const bool hunts = rig.anatomy.Hunts();
    Stoop(stance, rig, hunts ? 0.15F : -0.45F);
    stance.head += Vec3(4, (hunts ? 30 : 14) * cock, 13 * cock);
    stance.tail += Vec2(6, 10 * Wave(t / 2.4F));
    stance.arms -= 0.5F;
    return stance;
  });
}

Clip Crouch(const Rig& rig) {
  return Perform(rig, 1.4F, Wrap::Loop, [&](float t) {
    Stance stance = AtEase(rig, t / 0.7F);
    Stoop(stance, rig, 0.5F);
    stance.shift += Vec3(0.03F * Wave(t / 1.4F), -0.1F, -0.04F) * rig.HipHeight();
    // Replaces the 7 degrees that the stoop put here, to lift the face again on its lowered neck.
    stance.head.x = -12;
    stance.jaw += 16;
    // Level: raised against the stoop, it would stand up behind it like a plume from the front.
    stance.tail = {-6, 26 * Wave(t / 1.4F)};
    stance.arms += 0.9F;
    return stance;
  });
}

Clip Roar(const Rig& rig) {
  constexpr float Length = 2.8F;
  Clip clip = Perform(rig, Length, Wrap::Loop, [&](float t) {
    Stance stance = AtEase(rig, t / Length);
    Bellow(stance, rig, t, 0, Length);
    return stance;
  });
  return clip.At(0.4F, events::RoarStart).At(Length - 0.2F, events::RoarStop);
}

Clip Breath(const Rig& rig) {
  constexpr float Length = 1.6F;
  Clip clip = Perform(rig, Length, Wrap::Loop, [&](float t) {
    // Negative while it draws breath, which turns the stoop below into rearing back; the head is
    // raised both ways. It peaks at 0.5 s, when the Breath event fires.
    const float blast =
        Interpolate({{0, 0}, {0.25F, -0.5F}, {0.5F, 1}, {1.25F, 0.95F}, {Length, 0}}, t);
    Stance stance = AtEase(rig, t / Length);
    Stoop(stance, rig, 0.45F * blast);
    stance.shift.z += 0.08F * blast * rig.HipHeight();
    stance.head += Vec3(-30 * std::abs(blast), 0, 2 * blast * Wave(t * 5));
    // Breaths follow one another while the flames still pour, so the jaws stay open between them.
    stance.jaw += 42 * Interpolate({{0, 0.7F}, {0.25F, 0.4F}, {0.5F, 1}, {Length, 0.7F}}, t);
    stance.tail = Vec2(16, 10 * Wave(t / Length)) * blast;
    stance.arms += blast;
    return stance;
  });
  return clip.At(0.3F, events::RoarStart).At(0.5F, events::Breath).At(1.5F, events::RoarStop);
}

Clip Hurt(const Rig& rig) {
  return Perform(rig, FlinchSeconds, Wrap::Once, [&](float t) {
    Stance stance = AtEase(rig, 0);
    Flinch(stance, rig, t);
    return stance;
  });
}

// It wrenches its head round, its legs buckle, it keels over to its left and bounces once.
Clip Death(const Rig& rig) {
  const Anatomy& anatomy = rig.anatomy;
  const Asset<Outline> outline = OutlineOf(rig);
  // The trunk rests on whatever of its belly and flank reaches lowest: any lower and it looks
  // deflated or sunk.
  const auto clearance = [&](float roll) {
    // Starting from 0 keeps the clearance from going negative when no point lies below the hips.
    float lowest = 0;
    for (const Vec3& point : outline->flank) {
      lowest = std::min(lowest, (Euler(0, 0, roll) * (point - PositionOf(anatomy.hips))).y);
    }
    return -lowest;
  };
  const Motion dying = [&](float seconds) {
    const float t = seconds / anatomy.deathSeconds;
    const float throe = Interpolate({{0, 0}, {0.12F, 1}, {0.3F, 0.8F}, {0.6F, 0}}, t);
    // Half a sine wave taken off the fall, at most 0.05 at 0.68 of the time, so it rolls and lifts
    // back slightly after landing.
    const float bounce = 0.05F * std::sin(Pi * InverseLerp(0.6F, 0.76F, t));
    // The power makes it topple slowly and then gather speed: halfway through, at 0.35 of the
    // time, it has gone only about 0.22 of the way.
    const float fall = std::pow(InverseLerp(0.1F, 0.6F, t), 2.2F) - bounce;
    Stance stance = AtEase(rig, 0);
    Stoop(stance, rig, -0.4F * throe);
    stance.lean.z = anatomy.deathRoll * fall;
    // Fully fallen, the hips' own height cancels out and leaves them at the clearance: from 2 up
    // with a clearance of 0.6, they drop by 1.4.
    stance.shift +=
        Vec3(-0.45F * rig.HipHeight(), clearance(stance.lean.z) - anatomy.hips.y, 0) * fall;
    stance.neck += Vec2(-14 * fall, 38 * throe);
    stance.head.x -= 24 * throe + 14 * fall;
    stance.jaw += 34 * throe + 12 * fall;
    stance.tail = Vec2(18 * throe - 26 * fall, -40 * throe);
    stance.arms -= 0.6F * throe + 0.4F * fall;
    stance.fallen = SmoothStep(0.3F, 0.62F, t);
    stance.limp = SmoothStep(0.45F, 0.72F, t);
    return stance;
  };
  Clip clip = Perform(rig, anatomy.deathSeconds, Wrap::Hold, dying);
  // Marks the moment when the fall is complete and the bounce begins, so it must move along with
  // the 0.6 in both curves.
  return clip.At(0.6F * anatomy.deathSeconds, creature_events::Fall);
}

}  // namespace fern::art::motions
