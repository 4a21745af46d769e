#include "content/art/creatures/Creature.h"
#include "content/art/creatures/Motions.h"

namespace fern::art::motions {
namespace {

namespace events = creature_events;

// How far the body has come over the ground, at any time.
using Journey = std::function<float(float seconds)>;

struct Gait {
  // Seconds for both hind feet to take a step.
  float period = 1;
  // The share of it that a foot is on the ground.
  float contact = 0.6F;
  // 0 for an amble, 1 for a sprint.
  float haste = 0;
  // When each foot lands, as a share of the period: right hind, left hind, right fore, left fore.
  std::array<float, 4> landings{0, 0.5F, 0.24F, 0.74F};
  // The hind feet land one just after the other, then the forefeet, and the body rocks and heaves
  // once a stride.
  bool gallops = false;
  // Both feet, or both diagonal pairs, land in turn, and the body springs off the ground between.
  bool bounds = false;
  // What a heavy runner, which cannot leave the ground, throws into each step instead: a deeper
  // bob, a higher knee and a see-saw of head and tail. 1 for a run.
  float heave = 0;
  // How high a swinging foot is lifted, in leg lengths.
  float lift = 0.13F;
  // How far a swinging hind foot is thrown past where it lifted and where it lands, in leg
  // lengths: it trails out behind after the push and reaches out ahead, then draws back to land.
  // A forefoot only reaches ahead, as far as the second: flung back, it would fold its forearm up
  // into the chest.
  Vec2 fling;
};

// How the feet of one on all fours fall in its run; how far a planted foot is carried back, in
// lengths of its shorter legs; the least share of the time that a foot is down; and how far a
// swinging hind foot and forefoot are flung out past their footprints.
struct Footfalls {
  std::array<float, 4> landings;
  float sweep;
  float contact;
  Vec2 fling;
};

Footfalls FootfallsOf(Footfall footfall) {
  switch (footfall) {
    case Footfall::Amble:
      return {{0, 0.5F, 0.25F, 0.75F}, 0.8F, 0.4F, {0.35F, 0.2F}};
    case Footfall::Trot:
      return {{0, 0.5F, 0.5F, 0}, 0.8F, 0.36F, {0.2F, 0.2F}};
    case Footfall::Gallop:
      return {{0, 0.14F, 0.5F, 0.64F}, 0.8F, 0.3F, {0.45F, 0.45F}};
  }
  return {};
}

// The least share of the time that each foot must be down for `down` of them always to be: the
// longest wait from one landing to the one `down` landings later.
float KeepsDown(std::array<float, 4> landings, int legs, int down) {
  std::sort(landings.begin(), landings.begin() + legs);
  float longest = 0;
  for (int leg = 0; leg < legs; ++leg) {
    const int later = leg + down;
    const float wraps = later < legs ? 0 : 1;
    longest = std::max(longest, landings[later % legs] + wraps - landings[leg]);
  }
  return longest + 0.02F;
}

float ShortestLeg(const Rig& rig) {
  return rig.anatomy.OnAllFours() ? std::min(rig.HipHeight(), rig.anatomy.fore.top.y)
                                  : rig.HipHeight();
}

// Animals of any size move alike at the same Froude number; stride and contact follow from it. A
// run reads as one at any speed: a light animal bounds, with both feet off the ground between its
// steps, and a heavy one hurries on with a foot always down, as so much weight could not be
// carried through the air. On all fours it trots, ambles or gallops as its build allows.
Gait GaitAt(const Rig& rig, float speed, bool runs = false) {
  speed = std::max(speed, 0.1F);
  const bool heavy = rig.anatomy.Heavy();
  const bool allFours = rig.anatomy.OnAllFours();
  const float froude = speed * speed / (9.81F * rig.HipHeight());
  Gait gait{.haste = std::max(InverseLerp(0.35F, 1.5F, std::sqrt(froude)),
                              runs ? (heavy ? 0.55F : 1.0F) : 0.0F)};
  gait.contact = Lerp(0.62F, 0.28F, gait.haste);
  // A runner reaches further ahead and pushes off further behind.
  float sweep = runs ? 1.0F : 0.88F;
  if (runs && allFours) {
    // Its legs stretch out far ahead and behind and gather up under it, where a heavy one's walk
    // plods on with three feet down.
    const Footfalls footfalls = FootfallsOf(rig.anatomy.run);
    gait.landings = footfalls.landings;
    gait.gallops = rig.anatomy.run == Footfall::Gallop;
    sweep = footfalls.sweep;
    gait.contact = std::max(gait.contact, footfalls.contact);
    gait.fling = footfalls.fling;
  } else {
    // Walking faster, the forefeet land sooner after the hind ones, until it all but trots.
    const float foreLead = Lerp(0.76F, 0.55F, gait.haste * 2);
    gait.landings = {0, 0.5F, 1 - foreLead, 1.5F - foreLead};
  }
  if (heavy && runs) {
    // Hurrying with a foot always down, one on two legs takes quicker steps than it could stretch
    // to.
    if (!allFours) sweep = std::min(sweep, 0.88F);
    gait.contact = std::max(gait.contact, KeepsDown(gait.landings, allFours ? 4 : 2, 1));
  } else if (heavy && allFours) {
    // It plods with three feet down, in longer steps for as long a stride.
    sweep = 1.1F;
    gait.contact = std::max(gait.contact, KeepsDown(gait.landings, 4, 3));
  } else if (heavy) {
    gait.contact = std::max(gait.contact, 0.54F);
  }
  gait.bounds = gait.contact < 0.5F && (!allFours || (runs && rig.anatomy.run == Footfall::Trot));
  gait.heave = heavy && runs ? 1 : 0;
  // One on all fours lifts its feet less: a forefoot raised as high as a runner's on two legs
  // folds its forearm up into the chest.
  gait.lift = allFours ? Lerp(0.13F, 0.26F, gait.haste)
                       : Lerp(0.13F, 0.3F, gait.haste) + 0.12F * gait.heave;
  const float stride =
      std::min(2.5F * rig.HipHeight() * std::pow(froude, 0.3F) * (runs ? 1.35F : 1),
               sweep * ShortestLeg(rig) / gait.contact);
  gait.period = stride / speed;
  return gait;
}

// Each foot lands where the body will be halfway through its time on the ground.
void Tread(Stance& stance, const Rig& rig, const Gait& gait, const Journey& journey, float t) {
  for (int leg = 0; leg < 4; ++leg) {
    const float cycle = t / gait.period - gait.landings[leg];
    const float landed = (std::floor(cycle) + gait.landings[leg] + gait.contact / 2) * gait.period;
    const float from = journey(landed);
    const float to = journey(landed + gait.period);
    const float swing = InverseLerp(gait.contact, 1, cycle - std::floor(cycle));
    // A heavy runner's foot snaps up under it as it leaves the ground, the knee driven forward and
    // high, and reaches ahead to land.
    const float arc = std::sin(Pi * std::pow(swing, Lerp(0.85F, 0.7F, gait.heave))) *
                      Clamp01(std::abs(to - from) / (0.4F * ShortestLeg(rig)));
    Stance::Footing& foot = stance.feet[leg];
    foot.offset.y += arc * ShortestLeg(rig) * gait.lift;
    const float flung = -std::sin(2 * Pi * swing);
    foot.offset.z +=
        Lerp(from, to, SmoothStep(0, 1, swing)) +
        ShortestLeg(rig) * (leg < 2 ? gait.fling.x * flung : gait.fling.y * std::max(flung, 0.0F));
    foot.curl = arc;
  }
}

// A galloper heaves up off its hind feet and comes down onto its forefeet: nose up as the hind
// ones land, down as the fore ones do, and highest between. Its neck swings against the trunk to
// hold its head steadier, and its tail streams out level behind.
void Rock(Stance& stance, const Rig& rig, const Gait& gait, float t, float strength) {
  const float stride = t / gait.period;
  const float pitch = Wave(stride + 0.25F) * strength;
  stance.lean.x -= 8 * pitch;
  stance.spine.x += 5 * pitch;
  stance.neck.x += 14 * pitch;
  stance.tail.x += 16 * pitch;
  stance.shift.y += (0.08F * Wave(stride - 0.1F) - 0.04F) * strength * ShortestLeg(rig);
  stance.lean.z += 1.5F * Wave(stride) * strength;
  stance.tail.y += 8 * Wave(stride - 0.1F) * strength;
}

// The rise and fall and the side-to-side roll that go with the steps.
void Sway(Stance& stance, const Rig& rig, const Gait& gait, float t, float strength) {
  if (gait.gallops) return Rock(stance, rig, gait, t, strength);
  const float cycle = t / gait.period - gait.contact / 2;
  const float overRight = Wave(cycle + 0.25F) * strength * (1 - 0.6F * gait.haste);
  const float rightBack = Wave(cycle) * strength;
  // A walker is highest over the planted foot, a runner lowest.
  const float bob = Wave(2 * cycle + 0.25F) *
                    (Lerp(0.014F, -0.04F, gait.haste * 1.6F) - 0.02F * gait.heave) * strength;
  const float rock = rig.anatomy.OnAllFours() ? 0.5F : 1;
  stance.shift += Vec3(0.03F * overRight, bob - 0.035F * strength, 0) * ShortestLeg(rig);
  // One on all fours rolls less than one on two legs, but hurrying on with a foot always down it
  // pitches as far.
  const float pitches = rig.anatomy.OnAllFours() ? rock + 0.5F * gait.heave : 1;
  const float tip = (1.2F + 2 * gait.heave) * Wave(2 * cycle) * strength * pitches;
  stance.lean += Vec3(tip, 4.5F * rightBack * rock, 2.5F * overRight * rock);
  stance.spine.y -= 7 * rightBack * rock;
  // A heavy runner's head and tail are held level against the tip of its trunk.
  stance.neck +=
      Vec2(3.5F * Wave(2 * cycle + 0.1F) * strength * (1 - gait.heave) - tip * gait.heave,
           2 * rightBack);
  stance.tail += Vec2(-tip * gait.heave, 24 * rightBack * rock);
  stance.arms += 0.14F * Wave(2 * cycle - 0.15F) * strength;
}

// Between the steps of a bound both feet are off the ground, and the body rises with them.
void Bound(Stance& stance, const Rig& rig, const Gait& gait, float t) {
  if (!gait.bounds) return;
  const float step = 2 * t / gait.period;
  const float flight = InverseLerp(2 * gait.contact, 1, step - std::floor(step));
  const float hop = std::sin(Pi * flight) * 0.2F * rig.HipHeight();
  stance.shift.y += hop;
  for (Stance::Footing& foot : stance.feet) foot.offset.y += hop;
}

// `urge` is 0 for a stroll and 1 for a run, with the trunk leant forward, the head low and, for a
// hunter, the jaws open.
Stance Striding(const Rig& rig, float speed, float urge, float t) {
  const Gait gait = GaitAt(rig, speed, urge > 0);
  Stance stance{.jaw =
                    rig.anatomy.Hunts() ? 6 + urge * (13 + 4 * Wave(t / gait.period)) : 8 * urge};
  // Upright and straight, one on two legs would look like a man from the front: it stalks with
  // its head low and cocked, its claws out and its tail to one side, held level against the stoop:
  // raised, it would stand up behind it like a plume from the front.
  const float stalk = rig.anatomy.Hunts() && !rig.anatomy.OnAllFours() ? 1 : 0;
  // One on all fours that stooped so low would crawl, its forelegs folded into its chest.
  const float leans = rig.anatomy.OnAllFours() ? 0 : urge;
  Stoop(stance, rig, 0.06F + 0.2F * urge + 0.15F * leans + 0.14F * stalk);
  stance.lean.x += 7 * leans;
  // A heavy one on two legs runs lower still, pitched further forward over its driving knees with
  // its head and tail level and its claws tucked in; one on all fours carries its head low.
  const float heave = leans * gait.heave;
  stance.shift.y -= 0.07F * heave * rig.HipHeight();
  stance.lean.x += 5 * heave;
  stance.tail.x -= 12 * heave;
  stance.arms -= 0.7F * heave;
  stance.neck.x += 10 * (urge - leans);
  stance.head += Vec3(-8 * urge - 6 * stalk, -13 * stalk, 5 * stalk);
  stance.jaw += 9 * stalk;
  stance.arms += 0.55F * stalk;
  stance.tail += Vec2(-10 * stalk, -18 * stalk);
  // A runner holds its tail out stiff behind it, against the lean.
  stance.stiffTail = 0.6F * urge + 0.3F * heave;
  Sway(stance, rig, gait, t, 1 + 0.5F * urge);
  Bound(stance, rig, gait, t);
  Tread(
      stance, rig, gait, [&](float then) { return (then - t) * speed; }, t);
  return stance;
}

// Part of the way from one to the other.
Stance Blend(const Stance& from, const Stance& to, float t) {
  Stance stance{.shift = Lerp(from.shift, to.shift, t),
                .lean = Lerp(from.lean, to.lean, t),
                .spine = Lerp(from.spine, to.spine, t),
                .neck = Lerp(from.neck, to.neck, t),
                .tail = Lerp(from.tail, to.tail, t),
                .stiffTail = Lerp(from.stiffTail, to.stiffTail, t),
                .head = Lerp(from.head, to.head, t),
                .jaw = Lerp(from.jaw, to.jaw, t),
                .arms = Lerp(from.arms, to.arms, t),
                .fallen = Lerp(from.fallen, to.fallen, t),
                .limp = Lerp(from.limp, to.limp, t)};
  for (size_t leg = 0; leg < stance.feet.size(); ++leg) {
    stance.feet[leg] = {Lerp(from.feet[leg].offset, to.feet[leg].offset, t),
                        Lerp(from.feet[leg].curl, to.feet[leg].curl, t)};
  }
  return stance;
}

Clip Travel(const Rig& rig, float speed, float urge, bool flinches) {
  const Gait gait = GaitAt(rig, speed, urge > 0);
  const float period = gait.period;
  const int cycles = flinches ? static_cast<int>(std::ceil(3 / period)) : 1;
  Clip clip = Perform(rig, period * cycles, Wrap::Loop, [&](float t) {
    Stance stance = Striding(rig, speed, urge, t);
    if (flinches) Flinch(stance, rig, t);
    return stance;
  });
  for (int cycle = 0; cycle < cycles; ++cycle) {
    for (const float landing : {gait.landings[0], gait.landings[1]}) {
      clip.At(period * (cycle + landing + 0.01F), events::Step);
    }
  }
  return clip;
}

// Off the ground, `flight` of the way from its take-off to its touch-down, its hips `height` up at
// the top of the arc. One on all fours bounds: its forefeet leave the ground `lead` of the flight
// before its hind ones and land as much before them, its shoulders rising and falling with them
// and its forelegs reaching ahead, so that its back stays near level rather than rearing.
void Soar(Stance& stance, const Rig& rig, float flight, float height, float lead = 0) {
  const auto arcAt = [](float at) {
    at = Clamp01(at);
    return 4 * at * (1 - at);
  };
  const bool allFours = rig.anatomy.OnAllFours();
  const float arc = arcAt(flight);
  stance.shift.y += arcAt(flight - lead) * height;
  // Nose up as it springs, then stretched out level over its tucked legs, nose down to land.
  stance.lean.x -= (allFours ? 6 : 16) * arc * (1.3F - flight) - (allFours ? 0 : 20) * arc;
  const float shoulders = (arcAt(flight + lead) - arcAt(flight - lead)) * height;
  stance.lean.x -= glm::degrees(std::atan2(shoulders, rig.anatomy.fore.top.z));
  stance.arms += arc;
  // It draws its legs up under it as soon as it is off, as high again as its hips have risen, and
  // swings them ahead to land. A light one's toes trail after the push; a heavy one holds its
  // broad feet flat under it, or their toes would hang down to the ground and it would look to
  // stand on tiptoe.
  const float leg = ShortestLeg(rig);
  const float trail = rig.anatomy.Heavy() ? 0.2F : 1;
  for (int each = 0; each < 4; ++each) {
    const float own = each < 2 ? flight - lead : flight + lead;
    const float up = arcAt(own);
    // Bounding, the forelegs reach well ahead, their forearms clear of the chest.
    const float reach = each < 2 || lead <= 0 ? 0.2F : 0.35F;
    Stance::Footing& foot = stance.feet[each];
    foot.offset += Vec3(0, 2 * height * up, reach * leg * up * Clamp01(own));
    foot.curl = std::max(foot.curl, trail * up * (1 - Clamp01(own)));
  }
}

// Turns the head aside and snaps again, so that its victim sees more than the end of a snout.
void BareTeeth(Stance& stance, float thrust, float sinceBite) {
  const float snap = Interpolate(
      {{-0.13F, 0}, {0, 0.25F}, {0.12F, 0.8F}, {0.3F, 0.25F}, {0.55F, 0.5F}}, sinceBite);
  stance.head += Vec3(-6 - 24 * snap, 16, 20) * thrust;
  stance.jaw += 46 * snap * thrust;
}

// Up on its planted hind legs, its forefeet lifted with its shoulders and tucked, and carried
// forward, or the forelegs would fold back into its belly.
void RearUp(Stance& stance, const Rig& rig, float up) {
  const float pitch = 22 * up;
  stance.lean.x -= pitch;
  const float shoulders = rig.anatomy.fore.top.z * std::sin(glm::radians(pitch));
  for (const int fore : {2, 3}) {
    Stance::Footing& foot = stance.feet[fore];
    foot.offset += Vec3(0, shoulders + 0.4F * up * ShortestLeg(rig), 0.3F * up * ShortestLeg(rig));
    foot.curl = std::max(foot.curl, up);
  }
}

// How much sooner the tail sets off than the hips, as it trails them.
constexpr float TailLead = 0.24F;

// A blow with other than jaws, at its height: -1 drawn back, 1 struck home. The tail's own is
// that of a moment later.
struct Blow {
  float body = 0;
  float tail = 0;
};

void Strike(Stance& stance, const Rig& rig, Weapon weapon, Blow blow, float sinceBlow) {
  const float home = std::max(blow.body, 0.0F);
  switch (weapon) {
    case Weapon::Jaws:
      return;
    case Weapon::Horns: {
      // Head down and horns forward into the blow, hooking them aside, then a toss of the head.
      const float toss = Interpolate({{0, 0}, {0.22F, 1}, {0.6F, 0}}, sinceBlow);
      stance.head += Vec3(18 * home - 34 * toss, 14 * home, 12 * home);
      stance.neck.x += 8 * home;
      stance.lean.x += 4 * blow.body;
      return;
    }
    case Weapon::Butt: {
      // Up on its hind legs, and down on its forefeet hard as the head swings in.
      const float up = Interpolate({{-0.55F, 0}, {-0.22F, 0.8F}, {0, 0}}, sinceBlow);
      stance.head.x += 16 * home - 10 * up;
      if (rig.anatomy.OnAllFours()) {
        RearUp(stance, rig, up);
      } else {
        stance.lean.x -= 12 * up;
      }
      return;
    }
    case Weapon::Tail:
      // The hips turn and the tail swings round the other way, its club or spikes leading, while
      // the head keeps its eyes on the victim. The trunk turns little: its chest would swing aside
      // over the planted forefeet, and the forelegs pass through it.
      stance.lean.y += 10 * blow.body;
      stance.spine.y += 4 * blow.body;
      stance.neck.y -= 14 * blow.body;
      stance.tail += Vec2(18 * std::max(blow.tail, 0.0F), 100 * blow.tail);
      stance.head.x += 10 * home;
      return;
  }
}

// How far ahead of the hips the snout is as the blow lands, stooped that far without a step.
float StrikeReach(const Rig& rig, float stoop) {
  Stance stance;
  Stoop(stance, rig, stoop);
  Strike(stance, rig, rig.anatomy.weapon, {1, 1}, 0);
  Pose pose(rig.skeleton);
  Assume(
      pose, rig, [&](float) { return stance; }, 0);
  return pose.Carry(rig.head, rig.Snout()).z;
}

}  // namespace

Clip Walk(const Rig& rig, float speed) { return Travel(rig, speed, 0, false); }
Clip Run(const Rig& rig, float speed) { return Travel(rig, speed, 1, false); }
Clip Stagger(const Rig& rig, float speed) { return Travel(rig, speed, 1, true); }

// It rears, charges, strikes and backs off to where it stood. Jaws bite and worry the catch; horns
// are lowered and thrust in, then tossed up; a club swings round with the hips; and a plant eater
// without either rears and stamps, and butts with its head.
Clip Attack(const Rig& rig, Prey prey, bool leaps) {
  const Weapon weapon = rig.anatomy.weapon;
  const bool bites = weapon == Weapon::Jaws;
  // A heavy beast charges with a foot always down, and swings its head through the bite.
  const bool heavy = rig.anatomy.Heavy();
  // A beak is still agape as it strikes, and snaps shut as it chops down, or the bite would read
  // as a nudge.
  const bool beaked = rig.anatomy.head.beak > 0;
  leaps = leaps && !heavy;
  const bool rears = weapon == Weapon::Butt && rig.anatomy.OnAllFours();
  // Horns are aimed with the brow, the snout held under it.
  const float aim = weapon == Weapon::Horns ? 0.55F * rig.anatomy.head.length : 0;
  const float stoop = StoopTo(rig, prey.height - aim);
  // Lowered horns or a turn of the hips reach less far than jaws: it charges on to make that up.
  const float charge = std::max(prey.distance - StrikeReach(rig, stoop), 0.0F);
  const float dash = std::clamp(charge / 4.5F, 0.55F, 1.3F);
  const float bite = std::max(0.5F + dash, 1.05F);
  const float release = bite + 0.3F;
  const float length = release + 1.25F * dash + 0.3F;
  const float start = bite - dash;
  const float shut = beaked ? bite + 0.14F : bite;
  const Journey journey = [&](float t) {
    return charge * (SmoothStep(start, bite, t) - SmoothStep(release, length - 0.3F, t));
  };
  Gait gait = GaitAt(rig, std::max(1.5F * charge / dash, rig.HipHeight()));
  gait.period = length / std::ceil(length / std::min(gait.period, 0.7F));
  if (heavy) gait = {.period = gait.period, .contact = std::max(gait.contact, 0.62F), .haste = 0};

  Clip clip = Perform(rig, length, Wrap::Loop, [&](float t) {
    const float thrust = Interpolate(
        {{0, 0}, {start, -0.4F}, {bite - 0.05F, 1}, {release, 0.95F}, {length - 0.1F, 0}}, t);
    const float gape = bites ? Interpolate({{0.1F, 0},
                                            {start + 0.2F, 0.8F},
                                            {bite - 0.13F, 1},
                                            {shut, -0.14F},
                                            {release + 0.1F, -0.14F},
                                            {length, 0}},
                                           t)
                             : 0;
    const float worry = bites ? Wave(1.5F * InverseLerp(bite, release + 0.2F, t)) : 0;
    // Drawn back, then driven home as it lands and held there until it lets go: eased off sooner,
    // a turned head would swing back into the blow. The tail trails the hips, and leads off early
    // to land with them.
    const auto blowAt = [&](float at) {
      return Interpolate(
          {{start, 0}, {bite - 0.3F, -0.6F}, {bite, 1}, {release, 1}, {length - 0.1F, 0}}, at);
    };
    Stance stance = AtEase(rig, 0);
    Stoop(stance, rig, thrust > 0 ? stoop * thrust : 0.6F * thrust);
    stance.shift.z += journey(t);
    if (heavy) {
      // It rears on its planted hind legs as it gathers itself, and swings its head aside to sweep
      // it back into the blow: the jaws, and so its attack box, arrive only at the bite.
      const float rear = std::max(-thrust, 0.0F);
      const float swing = Interpolate({{start, 0}, {bite - 0.3F, 1}, {bite - 0.04F, 0}}, t);
      stance.lean.x -= 10 * rear;
      for (const int fore : {2, 3}) stance.feet[fore].offset.y += rear * 0.25F * rig.HipHeight();
      if (bites) {
        stance.neck.y += 16 * swing;
        stance.head += Vec3(-10, 20, 14) * swing;
      }
    }
    Strike(stance, rig, weapon, {blowAt(t), blowAt(t + TailLead)}, t - bite);
    stance.neck.y += 7 * worry;
    stance.head += Vec3(-24 * gape, 0, 13 * worry);
    stance.jaw += (beaked ? 52 : 46) * gape;
    stance.tail.x += 12 * std::abs(thrust);
    stance.arms += gape;
    if (prey.watching && bites) BareTeeth(stance, std::max(thrust, 0.0F), t - bite);
    const bool airborne = leaps && t > start && t < bite;
    const float pace = std::abs(journey(t + 0.1F) - journey(t - 0.1F)) * 5 / rig.HipHeight();
    if (!airborne) Sway(stance, rig, gait, t, Clamp01(pace));
    // Jaws strike with the tail held out straight behind: curled aside, its tip would show past
    // the neck like a stick poking out of it.
    if (bites) stance.tail.y *= 1 - std::max(thrust, 0.0F);
    if (leaps && t < bite) {
      for (Stance::Footing& foot : stance.feet) foot.offset.z += journey(t);
      Soar(stance, rig, InverseLerp(start, bite, t), 0.5F * rig.HipHeight());
    } else {
      const std::array ahead = {stance.feet[2].offset.z, stance.feet[3].offset.z};
      Tread(
          stance, rig, gait,
          [&](float then) { return journey(leaps ? std::max(then, bite) : then); }, t);
      if (rears) {
        // Its forefeet go up with its shoulders and forward with the lunge, to come down under
        // them where it lands: left where they stood, they would trail behind and fold its
        // elbows back into its belly.
        const float carried = Interpolate({{-0.55F, 0}, {-0.3F, 1}, {0, 1}, {0.3F, 0}}, t - bite);
        for (const int fore : {2, 3}) {
          float& z = stance.feet[fore].offset.z;
          z = Lerp(z, ahead[fore - 2] + journey(t), carried);
        }
      }
    }
    return stance;
  });
  return clip.At(bite - 1, events::Lunge).At(bite, events::Bite);
}

// A light one springs high. A heavy one crouches deep, springs clear with its legs tucked up under
// it, less high than a light one, and lands hard, its body dipping as its legs take the weight. One
// on all fours bounds off its hind legs with its forelegs reaching, and lands on its forefeet
// first.
Clip Jump(const Rig& rig) {
  const bool heavy = rig.anatomy.Heavy();
  const float land = heavy ? 0.72F : 0.84F;
  // Springing higher, a heavy one's shoulders would rise so far ahead of its hips that it reared.
  const float lead = rig.anatomy.OnAllFours() ? (heavy ? 0.03F : 0.12F) : 0;
  Clip clip = Perform(rig, 1.1F, Wrap::Once, [&](float t) {
    const float squat = Interpolate({{0, 0},
                                     {0.14F, heavy ? 1.5F : 1},
                                     {0.26F, 0},
                                     {land - 0.02F, 0},
                                     {land + 0.09F, heavy ? 1.7F : 0.9F},
                                     {1.1F, 0}},
                                    t);
    const float flight = InverseLerp(0.24F, land, t);
    Stance stance = AtEase(rig, 0);
    Stoop(stance, rig, 0.35F * squat);
    stance.shift.y -= 0.15F * squat * ShortestLeg(rig);
    stance.jaw += 22 * std::sin(Pi * flight);
    // A heavy tail held out against the spring, or it would drag on the ground as the body rises
    // and whip up over the back as it lands.
    stance.stiffTail = heavy ? 0.7F : 0;
    Soar(stance, rig, flight, (heavy ? 0.45F : 0.55F) * ShortestLeg(rig), lead);
    return stance;
  });
  return clip.At(0.24F, events::TakeOff);
}

// A pounce: it sinks on its haunches and springs, flies level and high with its legs tucked up
// under it and its tail straight out, swings its feet and claws forward and lands in a crouch.
// Carried on at `runSpeed` as it gathers, its planted feet pass back under it at that speed: from
// where it stands at ease, or with `stride` in 0..1, from that point in the stride of its run. It
// comes down in that stride: run on, its feet keep on in it, which stays planted at any pace that
// it is played at, and from a stand it stops in it.
Clip Leap(const Rig& rig, float runSpeed, bool fromRun, float stride) {
  constexpr float Gather = 0.12F;
  constexpr float Flight = 0.5F;
  constexpr float Land = Gather + Flight;
  constexpr float Length = Land + 0.16F;
  const float leg = ShortestLeg(rig);
  const float period = GaitAt(rig, runSpeed).period;
  // The feet it springs with, which go where the body goes once it is off.
  const auto springingAt = [&](float t) {
    t = std::min(t, Gather);
    if (stride >= 0) return Striding(rig, runSpeed, 1, stride * period + t).feet;
    auto feet = AtEase(rig, 0).feet;
    for (Stance::Footing& foot : feet) foot.offset.z -= fromRun ? runSpeed * t : 0;
    return feet;
  };
  // Its run is at this time when the clip ends, so that it runs on from there.
  const auto landingAt = [&](float t) {
    if (fromRun) return Striding(rig, runSpeed, 1, t - Length).feet;
    // From a stand it stops: a foot still in the air comes down where it stands at ease, and then
    // the one that it landed on steps there.
    auto feet = Striding(rig, runSpeed, 1, Land - Length).feet;
    const Stance rest = AtEase(rig, 0);
    for (int each = 0; each < 4; ++each) {
      Stance::Footing& foot = feet[each];
      const bool aloft = foot.offset.y > 0;
      const float step =
          aloft ? InverseLerp(Land, Land + 0.08F, t) : InverseLerp(Land + 0.07F, Length, t);
      const float moved = SmoothStep(0, 1, step);
      const Vec3 aside(rest.feet[each].offset.x, 0, rest.feet[each].offset.z);
      foot.offset = Lerp(foot.offset, aside, moved);
      if (!aloft) foot.offset.y += 0.12F * leg * std::sin(Pi * step);
      foot.curl = aloft ? foot.curl * (1 - moved) : std::sin(Pi * step);
    }
    return feet;
  };
  const auto flightAt = [](float t) { return Clamp01((t - Gather) / Flight); };
  const auto crouchAt = [](float t) {
    return Interpolate({{0, 0.2F},
                        {Gather, 1},
                        {Gather + 0.07F, 0},
                        {Gather + Flight, 0.2F},
                        {Gather + Flight + 0.07F, 1},
                        {Length, 0.45F}},
                       t);
  };
  const auto liftAt = [&](float t) {
    const float flight = flightAt(t);
    return 5.6F * rig.HipHeight() * flight * (1 - flight) - 0.22F * leg * crouchAt(t);
  };
  Clip clip = Perform(rig, Length, Wrap::Once, [&](float t) {
    const float flight = flightAt(t);
    const float arc = 4 * flight * (1 - flight);
    const float crouch = crouchAt(t);
    // Trailing after the push, drawn up under the belly, then thrust ahead to land.
    const float tuck = Interpolate({{0.05F, 0}, {0.22F, 1}, {0.7F, 0.9F}, {1, 0}}, flight);
    const float reach =
        Interpolate({{0, -0.45F}, {0.3F, 0}, {0.75F, 0.45F}, {1, 0.2F}}, flight) * arc;
    Stance stance = AtEase(rig, 0);
    Stoop(stance, rig, 0.4F + 0.2F * crouch);
    stance.shift.y += liftAt(t);
    // Nose up as it climbs and down as it falls, so that the arc shows from the front too.
    // Stretched out long at the top, head and tail level.
    stance.lean.x += 4 * crouch + 24 * (2 * flight - 1) * std::sqrt(arc) + 12 * arc;
    stance.head.x -= 12 * arc;
    // Coming down, it raises its head again to keep its eyes on what it leapt at: nose down, it
    // would land with its jaws at the feet of one who stands close, and show him the top of its
    // head.
    const float eyes = SmoothStep(0.5F, 0.9F, flight);
    stance.neck.x -= 25 * eyes;
    stance.head.x -= 30 * eyes;
    // Agape, but not so wide that from the front the floor of its mouth shows as a long red slot.
    stance.jaw += 26 * arc;
    // Level in the air, whether it climbs or falls, and against the stoop.
    stance.stiffTail = 1;
    stance.tail.x -= 10;
    stance.arms += 0.2F + 0.8F * arc;
    // It sets its feet for the stride before it comes down on them.
    const float set = SmoothStep(0.4F, 0.85F, flight);
    const auto springing = springingAt(t);
    const auto landing = landingAt(t);
    for (int each = 0; each < 4; ++each) {
      Stance::Footing& foot = stance.feet[each];
      const Vec3 from = springing[each].offset;
      foot.offset.x = Lerp(from.x, landing[each].offset.x, set);
      foot.offset.y = from.y * (1 - set) + liftAt(t) + 0.22F * leg * crouch +
                      0.55F * leg * tuck * std::sqrt(arc) + landing[each].offset.y * set;
      foot.offset.z = Lerp(from.z + reach * leg, landing[each].offset.z, set);
      foot.curl = Lerp(std::max(springing[each].curl, tuck), landing[each].curl, set);
    }
    // Run on, it has risen out of the crouch into its run by the end, which carries on from there.
    if (fromRun) {
      return Blend(stance, Striding(rig, runSpeed, 1, t - Length),
                   SmoothStep(Land + 0.05F, Length, t));
    }
    return stance;
  });
  return clip.At(Gather, events::TakeOff).At(Gather + Flight, events::TouchDown);
}

}  // namespace fern::art::motions
