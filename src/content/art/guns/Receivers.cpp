/*
 * Builds the bodies of the guns from simple solids in millimetres: z runs forward, y up and x
 * across, with negative x on the left. Each Receiver at the end pairs a painter with measurements
 * that must agree with what it draws. The painters lay down the large shapes and share the small
 * fittings, giving each the width of the body it sits on so that it stands just proud. Moving
 * parts are made while b.bone is Action, and the helpers that set it put Frame back, since a part
 * takes the bone set when it is added.
 */
#include "content/art/guns/GunDesign.h"

namespace fern::art::guns {
namespace {

// clang-format off
void Trigger(Workbench& b) {
  // The outline runs along the outside of the guard and back along its inside, which leaves the
  // middle open. Its front post rises to y -40, inside the underside of the receivers here, and
  // its back end at z -18 goes into the front of PistolGrip.
  b.Slab(Steel, {{-18, -72}, {-8, -77}, {34, -77}, {47, -66}, {47, -40}, {43, -40}, {43, -64},
                 {32, -73}, {-7, -73}, {-18, -67}}, 13);
  b.Slab(Bright, {{2, -40}, {11, -40}, {10, -54}, {18, -68}, {9, -63}, {3, -54}}, 6);
}

// The fire selector, with its marks, and the pins that hold the action together.
void Controls(Workbench& b, float width, float y) {
  // The width must be that of the body at this height. The marks below add only 0.6 to it, or 0.3
  // a side, and would sink into anything wider.
  b.Pin(Steel, {-32, y}, 6, width + 4);
  b.Slab(Steel, {{-33, y + 3}, {-34, y - 3}, {-10, y - 8}, {-8, y - 3}}, width + 6);
  b.Block(Hull, {-22, -18}, {y + 5, y + 9}, width + 0.6F);
  b.Block(Marking, {-47, -43}, {y + 2, y + 6}, width + 0.6F);
  for (const float z : {6.0F, 28.0F}) b.Pin(Bright, {z, y - 2}, 2.4F, width + 1.2F, 6);
}

// A maker's line, too small to be read.
void Lettering(Workbench& b, Vec2 at, float width) {
  // Five dashes fit into the 30: the last starts at 24.8 and ends at 29.3.
  b.Row({Finish::Matt, 0xB0B0A8}, {at.x, at.x + 30}, {at.y, at.y + 2.4F}, width + 0.5F, 4.5F, 6.2F);
}

// Goes on the right side alone, at positive x. The dark plate reaches 0.5 beyond half the width
// and the bright one 1, so the bright one lies on top; being shorter, it leaves 4 of dark behind
// it and 12 in front.
void EjectionPort(Workbench& b, Span z, float width) {
  b.Block(Hollow, z, {-5, 11}, 2, 0, width / 2 - 0.5F);
  b.Block(Bright, {z.from + 4, z.to - 12}, {-2, 8}, 2, 0, width / 2);
}

// On the left, where the player sees it jump back at every shot.
void CockingHandle(Workbench& b, Span slot, float y, float width) {
  b.Block(Hollow, slot, {y - 2.5F, y + 2.5F}, width + 0.8F);
  // The slot is already drawn, so it stays with the frame while the handle moves.
  b.bone = Bone::Action;
  // At rest the handle stands 8 behind the slot's front end. Battle's slot from 40 to 142 puts it
  // at z 134, with the remainder of the slot behind it for its travel.
  b.Wire(Bright, {{0, y, slot.to - 8}, {-width / 2 - 8, y, slot.to - 8}}, 3);
  b.Wire(Polymer, {{-width / 2 - 6, y, slot.to - 8}, {-width / 2 - 20, y + 2, slot.to - 6}}, 5.5F, 8);
  // Without this the parts drawn next, such as the port and the trigger, would move with the
  // handle.
  b.bone = Bone::Frame;
}

// Shared by Carbine and Battle, each with its own material. It draws the controls, the lettering
// and the trigger as well, so its callers must not add them again.
void CarbineLower(Workbench& b, Stuff stuff) {
  b.Slab(stuff, {{-92, 6}, {-92, -18}, {-70, -27}, {-56, -44}, {47, -44}, {49, -80}, {123, -70},
                 {124, -30}, {138, -24}, {138, -10}, {-76, -10}}, 30, 1.5F);
  b.Slab(FrameRecess, {{46, -74}, {46, -83}, {126, -72}, {126, -64}}, 34, 1.5F);
  b.Block(Steel, {38, 47}, {-30, -4}, 36, 1);
  for (const float z : {-72.0F, 130.0F}) b.Pin(Steel, {z, -18}, 4, 33);
  Controls(b, 30, -28);
  Lettering(b, {68, -42}, 30);
  Trigger(b);
}

void Carbine(Workbench& b, const GunDesign&) {
  b.Slab(Frame, {{-84, -12}, {-84, 12}, {-72, 22}, {140, 22}, {140, -12}}, 27, 2);
  // This tube is left open at z 140; the steel collar that starts at 138 covers the end.
  b.Turned(Frame, {{-90, 0}, {-90, 14}, {-86, 17}, {140, 17}}, {0, 1}, 14);
  b.Turned(Steel, {{138, 0}, {138, 24}, {150, 21}});
  b.Block(Steel, {-94, -76}, {12, 21}, 18, 2);
  b.Block(Steel, {-96, -89}, {15, 20}, 34, 1.5F);
  b.Wire(Frame, {{12, 4, -20}, {24, 6, -62}}, 7, 8);
  b.Rail({-70, 140}, 22);
  EjectionPort(b, {40, 112}, 34);
  CarbineLower(b, Frame);
}

void Battle(Workbench& b, const GunDesign&) {
  b.Slab(Frame, {{-92, -14}, {-92, 26}, {150, 26}, {150, -14}}, 38, 5);
  b.Block(FrameRecess, {-80, 20}, {-4, 4}, 38.8F);
  for (const float z : {-72.0F, -40.0F, 8.0F}) b.Pin(Steel, {z, 12}, 3.5F, 40);
  b.Rail({-86, 150}, 26);
  CockingHandle(b, {40, 142}, 15, 38);
  EjectionPort(b, {40, 112}, 39);
  CarbineLower(b, Furniture);
}

void Stamped(Workbench& b, const GunDesign&) {
  b.Slab(Frame, {{-95, -36}, {-95, 2}, {165, 2}, {165, -28}, {120, -36}, {50, -44}, {-50, -44}}, 36, 1.5F);
  b.Turned(Frame, {{-94, 0}, {-90, 11}, {-72, 17.5F}, {116, 17.5F}, {116, 0}}, {0, 8}, 14);
  b.Block(Frame, {-74, 116}, {0, 9}, 35);
  for (const float z : {-55.0F, -15.0F, 25.0F}) b.Rod(FrameRecess, {z, z + 6}, 18.8F, {0, 8}, 14);
  b.Slab(Steel, {{116, 0}, {116, 26}, {165, 31}, {165, 0}}, 28, 2);
  b.Block(Bright, {-98, -90}, {6, 14}, 9);
  b.Slab(FrameRecess, {{68, -22}, {68, -12}, {106, -10}, {106, -20}}, 36.8F, 0, 5);
  // The first point is spelled out as Vec2 because the list's type can't be deduced from bare
  // braces. Each pin is 38 long in a body 36 wide, so one pin makes a rivet head on both sides.
  for (const Vec2& at : {Vec2(-84, -10), {-74, -26}, {132, -8}, {152, -8}, {142, -22}}) {
    b.Pin(Bright, at, 2.6F, 38, 6);
  }
  b.Block(Steel, {47, 53}, {-66, -40}, 12);
  Controls(b, 36, -22);
  CockingHandle(b, {36, 110}, 5, 36);
  EjectionPort(b, {44, 108}, 37);
  Trigger(b);
}

void Tube(Workbench& b, const GunDesign& gun) {
  b.Turned(Frame, {{-96, 0}, {-96, 14}, {-90, 18}, {140, 18}, {150, 12}}, {0, 10}, 14);
  b.Block(Frame, {-95, 146}, {-22, 8}, 32, 2);
  b.Block(FrameRecess, {-88, 136}, {-8, -1}, 36, 1.5F);
  b.Slab(Frame, {{60, -20}, {64, -66}, {106, -60}, {108, -20}}, 28, 1.5F);
  b.Slab(Polymer, {{-90, -20}, {-72, -34}, {-56, -45}, {52, -45}, {60, -20}}, 33, 2);
  // The tube over the barrel grows with the fore-end, but the handle's slot below is fixed at 160
  // to 240. The fore-end tip must be at 234 or beyond for the tube to lie behind the whole slot.
  b.Rod(Frame, {140, gun.foreEndTip + 6}, 10.5F, {0, 22});
  for (const float z : {-40.0F, 50.0F}) b.Block(FrameRecess, {z, z + 14}, {20, 30}, 22, 1.5F);
  b.Block(Steel, {52, 58}, {-68, -44}, 12);
  b.Pin(Bright, {-82, -14}, 3.5F, 35);
  Controls(b, 33, -32);
  Lettering(b, {68, -36}, 28);
  CockingHandle(b, {160, 240}, 24, 20);
  EjectionPort(b, {50, 104}, 37);
  Trigger(b);
}

void Moulded(Workbench& b, const GunDesign&) {
  b.Slab(Frame, {{-98, -26}, {-98, 12}, {-80, 24}, {150, 24}, {150, -26}}, 40, 6);
  b.Slab(Furniture, {{-84, -24}, {-56, -45}, {46, -45}, {48, -70}, {126, -62}, {132, -24}}, 35, 2);
  // The bridge that carries the sights and serves as a handle.
  b.Slab(Frame, {{-84, 20}, {-70, 52}, {205, 52}, {250, 20}, {222, 20}, {196, 43}, {-28, 43},
                 {-44, 20}}, 22, 2);
  b.Rail({-66, 204}, 52);
  b.Block(FrameRecess, {-84, 24}, {-12, -6}, 40.8F);
  for (const float z : {-78.0F, 136.0F}) b.Pin(Steel, {z, 4}, 4, 42);
  Controls(b, 35, -34);
  Lettering(b, {68, -44}, 35);
  CockingHandle(b, {40, 126}, 13, 40);
  EjectionPort(b, {44, 108}, 41);
  Trigger(b);
}

// The common base of the two painters below. It has no rail, because each of them puts one at its
// own height. The furniture ends at z -290, where the pad drawn by Butt takes over.
void Bullpup(Workbench& b, const GunDesign&) {
  b.Slab(Furniture, {{-290, 20}, {-110, 20}, {-90, 4}, {110, 4}, {110, -34}, {60, -45}, {-100, -45},
                     {-118, -68}, {-200, -74}, {-290, -112}}, 44, 7, 12);
  b.Slab(Frame, {{-130, -6}, {-130, 22}, {-100, 30}, {96, 30}, {112, 18}, {112, -6}}, 36, 4);
  b.Block(Rubber, {-270, -150}, {10, 25}, 36, 5);
  b.Row(Hollow, {10, 100}, {-18, -11}, 44.8F, 20, 30);
  b.Slab(Frame, {{-260, -8}, {-150, -8}, {-166, -42}, {-260, -62}}, 45.5F, 1, 6);
  // The well's flared mouth, which the magazine goes up into behind the grip.
  b.Slab(Frame, {{-206, -60}, {-118, -60}, {-118, -80}, {-124, -88}, {-200, -90}, {-206, -84}}, 48, 4);
  b.Block(Hollow, {-194, -126}, {-89, -86}, 30);
  Controls(b, 44, -31);
  CockingHandle(b, {0, 90}, 16, 36);
  Trigger(b);
}

void FlatTopBullpup(Workbench& b, const GunDesign& gun) {
  Bullpup(b, gun);
  b.Rail({-92, 96}, 30);
}

// The whole hand goes through its guard, and the sights stand on a handle that runs the length
// of the action.
void HandledBullpup(Workbench& b, const GunDesign& gun) {
  Bullpup(b, gun);
  b.Slab(Furniture, {{52, -40}, {74, -40}, {26, -146}, {-56, -152}, {-56, -141}, {17, -135}}, 20, 2);
  b.Slab(Frame, {{-128, 28}, {-112, 66}, {84, 66}, {110, 28}, {86, 28}, {70, 54}, {-80, 54},
                 {-96, 28}}, 24, 2);
  b.Rail({-92, 80}, 66);
}

void Wedge(Workbench& b, const GunDesign&) {
  b.Slab(Frame, {{-100, -22}, {-100, 16}, {-88, 26}, {150, 26}, {150, -22}}, 40, 4);
  b.Slab(Furniture, {{-80, -20}, {-56, -45}, {46, -45}, {50, -74}, {128, -74}, {158, -20}}, 36, 2);
  // Six grooves fit, from -84 to -24; one at -12 would end at -7, past the limit of -10.
  b.Row(Hollow, {-84, -10}, {-8, 12}, 40.8F, 5, 12);
  b.Rail({-84, 150}, 26);
  Controls(b, 36, -33);
  Lettering(b, {80, -14}, 40);
  CockingHandle(b, {20, 130}, 12, 40);
  EjectionPort(b, {44, 108}, 41);
  Trigger(b);
}

// Serves both PumpReceiver and SelfLoadingReceiver, which differ only in their Cycle, so a change
// here shows on both.
void Shotgun(Workbench& b, const GunDesign&) {
  b.Slab(Frame, {{-82, -40}, {-82, -4}, {-62, 11}, {-30, 18}, {140, 18}, {140, -42}, {-40, -44}}, 36, 6);
  b.Slab(FrameRecess, {{-52, -30}, {-52, -6}, {-28, 4}, {34, 4}, {34, -30}}, 36.8F, 0, 8);
  b.Block(Hollow, {54, 126}, {-44, -38}, 22);
  // The strips are sunk 1 into the flat top at y 18 and show 0.6 above it.
  for (const float x : {-5.0F, 0.0F, 5.0F}) b.Block(FrameRecess, {-26, 136}, {17, 18.6F}, 2, 0, x);
  for (const float z : {-36.0F, 18.0F}) b.Pin(Bright, {z, -22}, 3, 38);
  b.Pin(Hull, {-14, -48}, 3.5F, 20);
  Lettering(b, {70, -24}, 36);
  EjectionPort(b, {48, 120}, 37);
  Trigger(b);
}

// The bolt, its bent arm and the knob all go on the action bone and so move as one piece. The
// turned body is open at z 40, where the receiver hides it, while its tail at -104 sticks out
// behind.
void BoltHandle(Workbench& b) {
  b.bone = Bone::Action;
  b.Turned(Bright, {{-104, 0}, {-102, 8}, {-86, 11}, {40, 11}});
  b.Wire(Bright, {{6, 0, -62}, {32, -4, -64}, {48, -18, -68}}, 4);
  b.Add(Rubber, shapes::Ellipsoid(Vec3(11), 8), {51, -22, -69});
  b.bone = Bone::Frame;
}

void Bolt(Workbench& b, const GunDesign&) {
  b.Turned(Frame, {{-80, 0}, {-80, 15}, {-72, 18}, {130, 18}, {170, 12}}, {}, 14);
  b.Slab(Furniture, {{-90, -4}, {160, -4}, {160, -40}, {120, -46}, {-90, -46}}, 44, 7);
  for (const float z : {-40.0F, 134.0F}) b.Pin(Bright, {z, -24}, 4, 45.5F);
  b.Rail({-60, 120}, 17);
  EjectionPort(b, {20, 100}, 36);
  BoltHandle(b);
  Trigger(b);
}

void HeavyBolt(Workbench& b, const GunDesign&) {
  b.Slab(Frame, {{-88, -18}, {-88, 14}, {-70, 26}, {170, 26}, {170, -18}}, 46, 7);
  b.Slab(Furniture, {{-94, -12}, {-94, -32}, {-56, -45}, {44, -45}, {46, -66}, {130, -62},
                     {170, -34}, {170, -12}}, 42, 2);
  b.Row(Hollow, {-50, 160}, {2, 9}, 46.8F, 26, 42);
  b.Rail({-66, 170}, 26);
  Controls(b, 42, -31);
  Lettering(b, {70, -40}, 42);
  BoltHandle(b);
  Trigger(b);
}
// clang-format on

}  // namespace

// The second number is the height of the top: the rail's y plus 8 where there is a rail, so 22
// gives 30 here, and otherwise about the crown of the shape, as 10 + 18 in Tube. The third lies
// near the middle of the magazine well, which here runs from 49 to 123; on the bullpups it is
// negative, since their well is behind the grip.
const Receiver CarbineReceiver{148, 30, 86, Cycle::Automatic, Carbine};
const Receiver BattleReceiver{148, 34, 86, Cycle::Automatic, Battle};
const Receiver StampedReceiver{165, 26, 86, Cycle::Automatic, Stamped};
const Receiver TubeReceiver{146, 28, 85, Cycle::Automatic, Tube};
const Receiver MouldedReceiver{148, 60, 86, Cycle::Automatic, Moulded};
const Receiver BullpupReceiver{106, 38, -160, Cycle::Automatic, FlatTopBullpup};
const Receiver HandledBullpupReceiver{106, 74, -160, Cycle::Automatic, HandledBullpup};
const Receiver WedgeReceiver{148, 34, 88, Cycle::Automatic, Wedge};
const Receiver PumpReceiver{140, 18, 88, Cycle::Pump, Shotgun};
const Receiver SelfLoadingReceiver{140, 18, 88, Cycle::Automatic, Shotgun};
const Receiver BoltReceiver{150, 25, 86, Cycle::Bolt, Bolt};
const Receiver HeavyBoltReceiver{168, 34, 87, Cycle::Bolt, HeavyBolt};

}  // namespace fern::art::guns
