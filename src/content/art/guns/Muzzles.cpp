/*
 * Draws the ends of barrels in millimetres along z, measured from the bench's origin. A
 * MuzzleDevice pairs a painter with how far forward its shape reaches, so the two must change
 * together: Ported's block ends at 56, and so does Compensator's number. Slots are not cut into
 * the metal; they are Hollow blocks a fraction wider than it.
 */
#include "content/art/guns/GunDesign.h"

namespace fern::art::guns {
namespace {

void Plain(Workbench& b, const GunDesign&) {
  b.Turned(Steel, {{-4, 8}, {-2, 12.5F}, {10, 12.5F}, {14, 10}, {14, 0}});
}

void Toothed(Workbench& b, const GunDesign&) {
  b.Turned(Bright, {{-2, 10}, {2, 15.5F}, {44, 15.5F}, {44, 0}}, {}, 8);
  // Three slots fit, at 9, 20 and 31; a fourth at 42 would run past the end.
  b.Row(Hollow, {9, 42}, {-4, 4}, 31.4F, 6, 11);
}

void Cage(Workbench& b, const GunDesign&) {
  b.Turned(Steel, {{-4, 8}, {-2, 11}, {8, 11}, {10, 9.5F}, {16, 12.5F}, {48, 12.5F}, {48, 0}});
  b.Block(Hollow, {20, 43}, {-2, 2}, 25.4F);
  b.Block(Hollow, {20, 43}, {-12.7F, 12.7F}, 4);
}

void Ported(Workbench& b, const GunDesign&) {
  b.Block(Bright, {0, 56}, {-13, 13}, 26, 5);
  b.Row(Hollow, {10, 52}, {-7, 7}, 26.8F, 7, 14);
}

void Baffled(Workbench& b, const GunDesign&) {
  // The collar is left open at z 4, where the slab that starts at 0 already hides it.
  b.Turned(Steel, {{-30, 11}, {-24, 16}, {4, 16}});
  b.Slab(Steel, {{0, -16}, {14, -22}, {84, -22}, {84, 22}, {14, 22}, {0, 16}}, 54, 5);
  b.Row(Hollow, {18, 80}, {-14, 14}, 54.8F, 22, 33);
}

void Can(Workbench& b, const GunDesign&) {
  b.Turned(Polymer, {{-2, 9}, {8, 19}, {150, 19}, {156, 15}, {156, 0}});
  for (const float z : {18.0F, 132.0F}) b.Rod(Frame, {z, z + 10}, 19.8F, {}, 12);
}

}  // namespace

const MuzzleDevice Crown{14, Plain};
const MuzzleDevice Choke{44, Toothed};
const MuzzleDevice FlashHider{48, Cage};
const MuzzleDevice Compensator{56, Ported};
const MuzzleDevice TankBrake{84, Baffled};
const MuzzleDevice Silencer{156, Can};

}  // namespace fern::art::guns
