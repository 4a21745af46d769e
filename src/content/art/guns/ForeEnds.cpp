/*
 * Builds the part of a gun ahead of its receiver from blocks, rods, slabs and turned profiles laid
 * on a Workbench. The builders take their lengths from the GunDesign, so one shape fits guns of
 * different sizes, while most heights and widths are plain numbers. The ForeEnd constants near the
 * end pair each private builder with the height of its underside. Bipod, Torch, Foregrip and
 * TopRail are extras placed by the fore-end's tip, and Foregrip also hangs from that underside.
 * Slots and recesses are laid over a body as slightly wider pieces, not cut out of it.
 */
#include "content/art/guns/GunDesign.h"

namespace fern::art::guns {
namespace {

// clang-format off
// A round grip with a groove at every `pitch`.
void Grooved(Workbench& b, Stuff stuff, Span z, Span radius, float y, float pitch) {
  // The profile starts and ends on the axis, which closes both ends, and each rim is 4 narrower
  // than the grip to give a sloped edge.
  Outline profile{{z.from, 0}, {z.from, radius.from - 4}};
  // Only whole pitches are laid, and what is left over stays smooth up to the front edge. `pitch`
  // must be more than 5, the length of a groove, or the ridges would run backwards.
  for (float at = z.from + 5; at + pitch <= z.to; at += pitch) {
    const float r = Lerp(radius.from, radius.to, InverseLerp(z.from, z.to, at));
    // A flat ridge, then the bottom of a V 2.5 deep; the next ridge's first point closes it. A
    // pitch of 16 gives 11 of ridge and 5 of groove.
    profile.insert(profile.end(), {{at, r}, {at + pitch - 5, r}, {at + pitch - 2.5F, r - 2.5F}});
  }
  profile.insert(profile.end(), {{z.to - 3, radius.to}, {z.to, radius.to - 4}, {z.to, 0}});
  b.Turned(stuff, profile, {0, y}, 10);
}

void ShellTube(Workbench& b, const GunDesign& gun) {
  // Pump and Shielded both use this tube, and Shielded ends its shield at 95 behind the barrel's
  // tip to stay clear of the collar, which starts at 86 behind it.
  const float cap = gun.barrelTip - 60;
  b.Rod(Steel, {gun.receiver.front, cap}, 11, {0, -26});
  b.Rod(Bright, {cap, cap + 16}, 12.5F, {0, -26});
  // The collar reaches from below the tube's axis at y -26 to above y 0, which ties the tube to
  // the barrel.
  b.Block(Steel, {cap - 26, cap - 10}, {-32, 6}, 25, 3);
}

void Pump(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  ShellTube(b, gun);
  // The tube is laid before this switch, so it stays put while the grip and its bars, laid after
  // it, move with the action.
  b.bone = Bone::Action;
  Grooved(b, Furniture, {from + 66, to}, {24, 22}, -24, 16);
  // The bars end 4 inside the grip, which starts at from + 66, so no gap shows between them.
  b.Pair(Bright, {from - 10, from + 70}, {-22, -15}, 2, 13);
}

void Shielded(Workbench& b, const GunDesign& gun) {
  const Span shield{gun.receiver.front, gun.barrelTip - 95};
  b.Block(Frame, shield, {-6, 18}, 31, 6);
  // At 31.8 on a shield 31 wide, the holes stand 0.4 proud on each flank; flush faces would
  // flicker against each other.
  b.Row(Hollow, {shield.from + 14, shield.to - 8}, {3, 11}, 31.8F, 14, 24);
  // The same holes along the top, where 18.4 clears the shield's upper face at 18.
  b.Row(Hollow, {shield.from + 14, shield.to - 8}, {17, 18.4F}, 8, 14, 24);
  ShellTube(b, gun);
  b.Block(Furniture, gun.ForeEndSpan(), {-47, -2}, 44, 9);
  b.Row(FurnitureRecess, {shield.from + 20, gun.foreEndTip - 14}, {-35, -14}, 44.8F, 6, 16);
}

void Tapered(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  b.Slab(Furniture, {{from - 4, 16}, {to, 14}, {to, -22}, {from + 40, -34}, {from - 4, -38}}, 46, 10, 14);
  b.Row(FurnitureRecess, {from + 22, to - 16}, {-16, 2}, 46.8F, 5, 13);
  b.Rod(Steel, {to - 4, to + 8}, 15);
}

// Ahead of the guard: its retaining cap, the bare gas tube, and the block that carries the
// front sight, with the cleaning rod beneath.
void GasBlock(Workbench& b, const GunDesign& gun) {
  const float to = gun.foreEndTip;
  // Covers the last 8 of the guard. GasTube and RailedGasTube end their upper covers at that same
  // to - 8, so these move together.
  b.Block(Steel, {to - 8, to + 5}, {-25, 33}, 33, 7);
  b.Rod(Steel, {to, to + 75}, 9, {0, 21});
  // Starts 7 before the gas tube's end, so the tube runs into the block.
  b.Slab(Steel, {{to + 68, 31}, {to + 84, 29}, {to + 108, 6}, {to + 108, -12}, {to + 78, -12}}, 20, 3);
  b.Rod(Bright, {to, gun.barrelTip - 14}, 2.5F, {0, -16}, 6);
}

void GasTube(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  b.Slab(Furniture, {{from - 2, 6}, {to, 6}, {to, -24}, {from + 45, -28}, {from - 2, -38}}, 43, 8, 12);
  b.Turned(Furniture, {{from + 6, 0}, {from + 6, 15}, {from + 50, 17}, {to - 8, 15}, {to - 8, 0}}, {0, 19});
  b.Row(Hollow, {from + 40, to - 20}, {4, 9}, 35, 20, 34);
  GasBlock(b, gun);
}

// The same rifle brought up to date: a railed cover over the gas tube and a slotted lower guard.
void RailedGasTube(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  // Leaves one rail's height below the receiver's deck. TopRail lays its rail at this same height,
  // so the rail sits on the cover and carries on the line of the deck.
  const float top = gun.receiver.deck - Workbench::RailHeight;
  b.Slab(Furniture, {{from - 2, 4}, {to, 4}, {to, -22}, {to - 20, -28}, {from + 45, -28}, {from - 2, -38}}, 43, 7);
  b.Block(Furniture, {from + 4, to - 8}, {2, top}, 37, 4);
  b.Row(Hollow, {from + 22, to - 24}, {-16, -8}, 43.8F, 26, 38);
  b.Row(Hollow, {from + 28, to - 20}, {8, 13}, 37.8F, 10, 17);
  GasBlock(b, gun);
}

void Ribbed(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  // Dividing by 10.5 gives ten grooves for any guard at least 105 long: at 210 the pitch is 20 and
  // the ridges start at 5, 25 and so on up to 185.
  Grooved(b, Furniture, {from, to}, {27, 23}, 0, (to - from) / 10.5F);
  b.Rod(Steel, {to, to + 6}, 21);
  b.Rod(Steel, {to + 6, to + 60}, 12);
}

void Railed(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  b.Block(Furniture, {from, to}, {-24, 22}, 42, 8);
  b.Row(Hollow, {from + 12, to - 6}, {12, 17}, 39, 12, 20);
  // Wider than the block by 5 on each side, so these stand out as the teeth of side rails. The
  // next row does the same below the block's underside at -24.
  b.Row(Steel, {from + 8, to - 4}, {-10, 8}, 52, 7, 13);
  b.Row(Steel, {from + 8, to - 4}, {-30, -22}, 21, 7, 13);
  b.Rail({from, to}, 22);
}

void Slotted(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  // The same height as TopRail's base, so that a rail can lie on this flat top.
  const float top = gun.receiver.deck - Workbench::RailHeight;
  b.Slab(Furniture, {{from - 2, top}, {to, top}, {to, -8}, {to - 22, -28}, {from - 2, -28}}, 41, 7);
  b.Row(Hollow, {from + 16, to - 18}, {-12, -4}, 41.8F, 28, 40);
  b.Row(Hollow, {from + 22, to - 12}, {top - 16, top - 10}, 41.8F, 12, 20);
  b.Rod(Steel, {to - 6, to + 22}, 12.5F);
}

// The upper receiver runs on to the tip as one square block, with a shorter lower guard beneath
// it and short rails on its flanks.
void Monolith(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  const float top = gun.receiver.deck - Workbench::RailHeight;
  b.Block(Frame, {from - 2, to}, {-8, top}, 38, 4);
  b.Slab(Furniture, {{from - 2, -6}, {to - 42, -6}, {to - 58, -30}, {from - 2, -30}}, 35, 5);
  // Ends 14 before the side rails begin at to - 96, so that slots and teeth do not run into each
  // other. The guard must be longer than 134 for this row to have any length.
  b.Row(Hollow, {from + 24, to - 110}, {2, 10}, 38.8F, 22, 34);
  b.Row(Steel, {to - 96, to - 6}, {0, 9}, 46, 7, 13);
  b.Block(Rubber, {from + 20, to - 74}, {-34, -29}, 16);
  b.Row(Steel, {from + 20, to - 74}, {-38, -32}, 21, 7, 13);
  b.Rod(Steel, {to, to + 12}, 15);
}

// Long and slender, slotted on both sides, with a short rail for a light at the back.
void Slim(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  b.Turned(Furniture, {{from, 0}, {from, 25}, {from + 12, 22}, {to - 24, 20}, {to, 15}, {to, 0}}, {0, 2}, 12);
  b.Row(Hollow, {from + 26, to - 34}, {-4, 5}, 44.4F, 16, 30);
  // Narrower than the row above because the guard is round: at y -12, 14 below its axis, a radius
  // of 22 is only 33.9 across, so 34 just shows.
  b.Row(Hollow, {from + 34, to - 40}, {-15, -12}, 34, 10, 30);
  // The round top lies at y 24 near the back and falls to 22 near the tip, so a base at 20 sinks
  // in and leaves no gap.
  b.Rail({from + 8, from + 120}, 20);
}

void Vented(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  b.Slab(Furniture, {{from - 2, 25}, {to - 18, 23}, {to, 10}, {to, -24}, {from - 2, -32}}, 46, 8);
  // Each slanted slot is 26 long, so the test keeps its end more than 18 from the tip, behind the
  // sloping nose. A guard 200 long gets five, the last starting at 136.
  for (float z = from + 16; z + 44 < to; z += 30) {
    b.Slab(Hollow, {{z, -4}, {z + 16, -4}, {z + 26, 11}, {z + 10, 11}}, 46.8F);
  }
  b.Block(FurnitureRecess, {from + 12, to - 16}, {-17, -12}, 46.8F);
}

void Sporting(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  b.Slab(Furniture, {{from - 20, -2}, {to, -2}, {to - 6, -28}, {from - 20, -43}}, 43, 9, 14);
  b.Row(FurnitureRecess, {from + 40, to - 30}, {-21, -13}, 43.8F, 26, 36);
  b.Turned(Steel, {{from, 15}, {to + 40, 11.5F}});
}

void Silenced(Workbench& b, const GunDesign& gun) {
  const auto [from, to] = gun.ForeEndSpan();
  Grooved(b, Furniture, {from, to}, {25, 25}, -5, 18);
  // Runs 6 past the barrel's tip and closes on the axis there, which hides the muzzle inside.
  b.Turned(Polymer, {{to, 20}, {gun.barrelTip, 20}, {gun.barrelTip + 6, 15}, {gun.barrelTip + 6, 0}});
}

}  // namespace

// Folded forwards.
void Bipod(Workbench& b, const GunDesign& gun) {
  const float z = gun.foreEndTip - 34;
  b.Block(Steel, {z - 14, z + 14}, {-44, -22}, 38, 3);
  // The sign of x carries through the factors, so both legs splay outwards, from 14 at the hinge
  // to about 25 at the feet. Each piece starts where the last one ends; change shared points
  // together.
  for (const float x : {-14.0F, 14.0F}) {
    b.Wire(Polymer, {{x, -38, z}, {x * 1.4F, -62, z + 90}}, 7, 8);
    b.Wire(Bright, {{x * 1.4F, -62, z + 90}, {x * 1.7F, -78, z + 150}}, 4);
    b.Wire(Rubber, {{x * 1.7F, -78, z + 150}, {x * 1.8F, -83, z + 168}}, 8, 8);
  }
}

void Torch(Workbench& b, const GunDesign& gun) {
  const float z = gun.foreEndTip - 16;
  // The clamp spans x -34 to -18 and the torch's body -46 to -28, so they overlap by 6 and hold
  // together.
  b.Block(Steel, {z - 44, z - 20}, {-4, 12}, 16, 1.5F, -26);
  b.Turned(Polymer, {{z - 60, 0}, {z - 58, 9}, {z, 9}, {z + 10, 14}, {z + 30, 14}, {z + 30, 0}}, {-37, 6}, 10);
  // Half a unit wider than the head and 1 further forward, so it shows as a bright rim.
  b.Rod(Bright, {z + 24, z + 31}, 14.5F, {-37, 6});
}
// clang-format on

// Ahead of the left hand, where the light does not get in the way.
void Foregrip(Workbench& b, const GunDesign& gun) {
  // Sinks the mount 6 into the guard. With a belly of -28 the top is -22 and the grip ends at
  // -100, inside the rubber foot.
  const float z = gun.foreEndTip - 34, top = gun.foreEnd.belly + 6;
  b.Block(Steel, {z - 18, z + 18}, {top - 10, top}, 24, 2);
  b.Slab(Polymer, {{z - 15, top - 8}, {z + 15, top - 8}, {z + 12, top - 78}, {z - 11, top - 78}},
         26, 4, 6);
  b.Row(Rubber, {z - 12, z + 12}, {top - 62, top - 20}, 26.8F, 24, 40);
  b.Block(Rubber, {z - 13, z + 14}, {top - 84, top - 76}, 28, 3);
}

void TopRail(Workbench& b, const GunDesign& gun) {
  b.Rail({gun.receiver.front + 4, gun.foreEndTip}, gun.receiver.deck - Workbench::RailHeight);
}

// The number is the underside's height, kept by hand, so change it with the shape. On a sloping
// guard it is a middle value: VentedGuard runs from -32 to -24 and has -28.
const ForeEnd PumpSlide{-47, Pump};
const ForeEnd ShieldedGuard{-47, Shielded};
const ForeEnd TaperedGuard{-30, Tapered};
const ForeEnd GasTubeGuard{-27, GasTube};
const ForeEnd RailedGasTubeGuard{-27, RailedGasTube};
const ForeEnd RibbedGuard{-25, Ribbed};
const ForeEnd RailedGuard{-29, Railed};
const ForeEnd SlottedGuard{-28, Slotted};
const ForeEnd MonolithGuard{-29, Monolith};
const ForeEnd SlimGuard{-19, Slim};
const ForeEnd VentedGuard{-28, Vented};
const ForeEnd SportingForeEnd{-36, Sporting};
const ForeEnd SilencedGuard{-30, Silenced};

}  // namespace fern::art::guns
