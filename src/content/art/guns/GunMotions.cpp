/*
 * Makes a gun's clips out of short lists of poses. Each clip function picks a Motion and gives it
 * to Record, which writes tracks for the rig, the magazine, the action, the hands and the
 * forearms, whether they move or not. Poses are offsets from rest, and the places at rest come
 * from the GunDesign, so the same poses can serve guns of different measures.
 */
#include "content/art/guns/GunMotions.h"

namespace fern::art::guns {
namespace {

// At a share of the clip: millimetres from the part's place at rest, and degrees.
struct Pose {
  float time;
  Vec3 offset;
  Vec3 angles;
};
// A part is at rest at both ends, unless a pose at 0 says otherwise.
using Poses = std::vector<Pose>;

// A list left empty keeps its part at rest for the whole clip.
struct Motion {
  Poses rig, left, right, magazine, action;
  float seconds = 1;
};

// Poses must come in order of time and before 1, because they are not sorted and the closing pose
// at rest is added after them.
void AddTrack(Clip& clip, std::string_view name, Vec3 rest, Poses poses) {
  if (poses.empty() || poses.front().time > 0) poses.insert(poses.begin(), {0});
  poses.push_back({1});
  std::vector<Clip::Key<Vec3>> positions, angles;
  for (const Pose& pose : poses) {
    positions.push_back({pose.time, (rest + pose.offset) * Millimetre});
    angles.push_back({pose.time, pose.angles});
  }
  clip.Move(name, positions).Turn(name, angles);
}

// The forearm follows the wrist, but turns with neither the hand nor the gun.
void AddArm(Clip& clip, const Arm& arm, Vec3 rest, const Poses& poses) {
  AddTrack(clip, arm.hand, rest, poses);
  // Copies, so that asking for the forearm's track cannot disturb them. The rig's track must
  // already be recorded, with a sample for each of the hand's.
  const Clip::Track rig = clip.TrackOf(RigName), hand = clip.TrackOf(arm.hand);
  Clip::Track& forearm = clip.TrackOf(arm.forearm);
  for (size_t i = 0; i < hand.positions.size(); ++i) {
    const Vec3 wrist = hand.positions[i] + hand.rotations[i] * arm.wrist * Millimetre;
    // The forearm hangs from the rig, so the rig's turn is undone here to keep the elbow in the
    // same direction while the gun tilts.
    const Vec3 elbow = glm::inverse(rig.rotations[i]) * arm.towardsElbow;
    forearm.positions.push_back(wrist);
    forearm.rotations.push_back(LookRotation(elbow, axis::Forward));
  }
}

Clip Record(const GunDesign& gun, const Motion& motion) {
  Clip clip;
  AddTrack(clip, RigName, {}, motion.rig);
  AddTrack(clip, MagazineName, gun.MagazineHold(), motion.magazine);
  AddTrack(clip, ActionName, {}, motion.action);
  AddArm(clip, LeftArm, gun.Support(), motion.left);
  AddArm(clip, RightArm, {}, motion.right);
  clip.length = motion.seconds;
  return clip;
}

// The left hand's poses for carrying the magazine through `path`.
Poses Carrying(const GunDesign& gun, Poses path, Vec3 palm, Vec3 angles) {
  for (Pose& pose : path) {
    // AddTrack adds the support point back as the hand's rest, so it is taken off here. What
    // remains is the magazine's hold, the palm's place on it and the path.
    pose.offset += gun.MagazineHold() + palm - gun.Support();
    pose.angles = angles;
  }
  return path;
}

// clang-format off
Motion Kick() {
  return {.rig = {{0.15F, {0, 2, -14}, {-1.3F, 0, 0.6F}}},
          .action = {{0.2F, {0, 0, -55}}, {0.7F}}};
}

Motion KickAndPump() {
  // The hand and the action share these poses, so the hand cannot slip on the pump. Both wait at
  // the back from 0.52 to 0.58.
  const Poses slide{{0.32F}, {0.52F, {0, 0, -62}}, {0.58F, {0, 0, -62}}, {0.78F}};
  return {.rig = {{0.06F, {0, 8, -36}, {-6, 0, 2}}, {0.3F, {0, 0, -6}, {-2, 0, 0}},
                  {0.54F, {0, -4, -14}, {-4, -1, -5}}, {0.78F, {0, 0, 6}, {0.6F, 0, -1}}},
          .left = slide, .action = slide};
}

Motion KickAndBolt() {
  // The hand's poses from `knob` on fall at the same times as the action's, which keeps it on the
  // handle. The bolt turns 62 degrees before it slides and turns back only once it is forward; at
  // the back the hand is at z = -36 - 62 = -98.
  const Vec3 lifted{0, 0, 62}, back{0, 0, -62}, knob{50, 48, -36}, raised{46, 88, -36};
  return {.rig = {{0.05F, {0, 8, -40}, {-5, 0, 1}}, {0.3F, {-10, 0, 20}, {-2, -3, 9}},
                  {0.55F, {-12, -2, 12}, {-3, -4, 13}}, {0.78F, {-8, 0, 22}, {-1, -2, 8}}},
          .right = {{0.12F}, {0.28F, knob}, {0.38F, raised}, {0.52F, raised + back},
                    {0.68F, raised}, {0.78F, knob}},
          .action = {{0.28F}, {0.38F, {}, lifted}, {0.52F, back, lifted}, {0.68F, {}, lifted}, {0.78F}}};
}

Motion ChangeMagazine(const GunDesign& gun) {
  // A gun that is loaded behind its grip has to be held further out and round.
  const float behind = 86 - gun.receiver.well;
  // A well at 86 leaves these figures as they are. One at -14 gives a `behind` of 100, which moves
  // the gun to (-27, 92, 85) and its second angle to -30.
  const Vec3 shown = Vec3(-22, 72, 50) + behind * Vec3(-0.05F, 0.2F, 0.35F);
  const Vec3 turned{-14, -24 - behind * 0.06F, -30}, clear{0, -70, 6}, pouch{-10, -400, -130};
  // The magazine and the left hand both follow this path, one magazine standing for the old and
  // the new. It waits out of the way from 0.44 to 0.5 and is home by 0.75, before the action moves
  // at 0.8.
  const Poses path{{0.18F}, {0.22F}, {0.3F, clear, {-5, 0, 0}}, {0.44F, pouch, {-25, 0, 0}},
                   {0.5F, pouch, {-25, 0, 0}}, {0.65F, clear, {-6, 0, 0}}, {0.7F, clear * 0.6F},
                   {0.75F}, {0.8F}};
  return {.rig = {{0.18F, shown, turned}, {0.3F, shown - Vec3(0, 10, 0), turned + Vec3(3, 0, 2)},
                  {0.5F, shown, turned + Vec3(-1, 0, -3)}, {0.7F, shown, turned},
                  {0.76F, shown + Vec3(4, 14, 0), turned + Vec3(-4, 0, -3)}, {0.84F, shown * 0.85F, turned * 0.85F}},
          .left = Carrying(gun, path, {-20, -8, 0}, {-78, -75, 0}),
          .magazine = path,
          .action = {{0.8F}, {0.85F, {0, 0, -55}}, {0.89F}}};
}

Motion LoadShell(const GunDesign& gun) {
  const Vec3 shown{-10, 30, 14}, turned{-6, -6, -16}, belt{-30, -190, -40};
  const Poses path{{0.28F, belt, {-40, 0, 0}}, {0.55F, {0, -42, -14}, {-24, 0, 0}}, {0.72F, {0, -8, 14}}};
  // Without the extra pose the shell would drift from the receiver to the belt over the first 0.28
  // of the clip. With it the shell stays at rest until 0.267 and then jumps, in 0.013 of half a
  // second, or 6.5 milliseconds.
  Poses shell = path;
  // It leaves the receiver unseen, between two samples.
  shell.insert(shell.begin(), {{0.267F}});
  return {.rig = {{0.3F, shown, turned}, {0.6F, shown, turned}, {0.74F, shown + Vec3(0, 3, 6), turned}},
          .left = Carrying(gun, path, {0, -22, -6}, {-14, 0, 0}),
          .magazine = shell,
          .seconds = 0.5F};
}
// clang-format on

}  // namespace

Clip NeutralClip(const GunDesign& gun) { return Record(gun, {}); }

Clip ReadyClip(const GunDesign& gun) {
  // The pose at 0 replaces the usual start at rest, so the gun begins low and turned away.
  return Record(gun,
                {.rig = {{0, {30, -260, -80}, {35, -25, 20}}, {0.75F, {0, 5, 4}, {-2, 0, -2}}}});
}

Clip FireClip(const GunDesign& gun) {
  // The cycle decides, not the magazine: a gun that takes shells but cycles by itself gets the
  // plain kick.
  const Cycle cycle = gun.receiver.cycle;
  return Record(gun, cycle == Cycle::Pump   ? KickAndPump()
                     : cycle == Cycle::Bolt ? KickAndBolt()
                                            : Kick());
}

Clip ReloadClip(const GunDesign& gun) {
  if (gun.TakesShells()) return Record(gun, LoadShell(gun));
  Motion motion = ChangeMagazine(gun);
  // The pull at the end of the change goes straight back, without the turn that KickAndBolt gives
  // a bolt first.
  if (gun.receiver.cycle == Cycle::Bolt) motion.action.clear();
  return Record(gun, motion);
}

}  // namespace fern::art::guns
