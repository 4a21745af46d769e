/*
 * Draws open sights, red-dot windows and scopes, all set about one height, the design's SightLine.
 * Each painter fetches that line, raises a support towards it from the receiver's deck or from a
 * fixed height, and adds the aiming parts through shared helpers that take the same line, so that
 * rear and front stay level. Front posts follow the tip of the barrel or of the fore-end, save for
 * one case in Flip.
 */
#include "content/art/guns/GunDesign.h"
#include "content/art/shapes/MeshEdit.h"

// Every sight is open along its line, and thin about it, so that it hides little of the quarry.
namespace fern::art::guns {
namespace {

// clang-format off
// The blade, whose glowing tip is on the line of sight.
void Post(Workbench& b, float z, float foot, float line) {
  b.Block(Steel, {z - 2, z + 2}, {foot, line - 1}, 2.6F);
  b.Rod(GreenGlow, {z - 3, z + 2}, 1.7F, {0, line - 1.2F}, 6);
}

// The hole has a radius of 8.2, the ring's 10 less its wall of 1.8. The support rises to line - 9,
// which is within the wall, so it joins the ring without entering the hole. The foot must lie
// lower than that.
void Aperture(Workbench& b, float z, float foot, float line) {
  b.Ring(Steel, {z - 2, z + 2}, 10, 1.8F, line);
  b.Slab(Steel, {{z - 12, foot}, {z - 4, line - 9}, {z + 4, line - 9}, {z + 14, foot}}, 15, 1.2F);
  b.Pin(Steel, {z, foot + 3}, 4.5F, 26);
}

// The caller must bring a support up past line - 17, where the base begins. The ears rise 3 above
// the line and leave 15 clear between them for the post.
void GuardedPost(Workbench& b, float z, float line) {
  b.Block(Steel, {z - 6, z + 6}, {line - 17, line - 11}, 19, 1);
  b.Pair(Steel, {z - 4, z + 4}, {line - 12, line + 3}, 2, 8.5F);
  Post(b, z, line - 12, line);
}

void Bead(Workbench& b, const GunDesign& gun) {
  // The rib has fixed heights and ignores the deck, so it suits a receiver whose top is at 18, as
  // Shotgun's is.
  const Span rib{gun.receiver.front, gun.barrelTip};
  b.Block(Steel, rib, {16, 18.5F}, 8);
  b.Row(Steel, rib, {10, 16}, 5, 12, 32);
  Post(b, gun.barrelTip - 8, 18, gun.SightLine());
  Aperture(b, -20, 17, gun.SightLine());
}

void Notch(Workbench& b, const GunDesign& gun) {
  const float line = gun.SightLine(), z = gun.barrelTip - 26;
  b.Slab(Steel, {{112, 24}, {112, line - 7}, {166, 34}, {166, 24}}, 17, 1);
  b.Pin(Bright, {134, line - 14}, 4, 26);
  // Blocks 7 wide, centred 7 to either side, leave a notch from -3.5 to 3.5.
  b.Pair(Steel, {111, 115}, {line - 8, line}, 7, 7);
  b.Slab(Steel, {{z - 18, -12}, {z - 5, line - 15}, {z + 6, line - 15}, {z + 10, -12}}, 16, 2);
  GuardedPost(b, z, line);
}

void Hooded(Workbench& b, const GunDesign& gun) {
  const float line = gun.SightLine(), z = gun.foreEndTip + 4;
  Aperture(b, -62, 26, line);
  b.Slab(Steel, {{z - 9, -12}, {z - 7, line - 14}, {z + 7, line - 14}, {z + 11, -12}}, 20, 3);
  b.Ring(Steel, {z - 6, z + 6}, 16, 2.2F, line);
  Post(b, z, line - 15, line);
}

void Handle(Workbench& b, const GunDesign& gun) {
  const float line = gun.SightLine(), z = gun.foreEndTip + 44, top = line - 13;
  b.Slab(Frame, {{-68, 28}, {-66, top}, {100, top - 5}, {126, 28}, {106, 28}, {92, top - 13},
                 {-24, top - 10}, {-30, 28}}, 19, 2);
  b.Block(Frame, {-68, 124}, {26, 34}, 24, 1.5F);
  for (const float knob : {-10.0F, 76.0F}) b.Pin(Steel, {knob, 29}, 6.5F, 36);
  Aperture(b, -52, top - 2, line);
  b.Slab(Steel, {{z - 40, 8}, {z - 6, line - 15}, {z + 6, line - 15}, {z + 10, 8}, {z + 1, 8},
                 {z - 2, line - 28}, {z - 29, 8}}, 11, 1.2F);
  GuardedPost(b, z, line);
}

void Flip(Workbench& b, const GunDesign& gun) {
  const float line = gun.SightLine(), deck = gun.receiver.deck;
  // Moulded carries its rail on to z 204, so the front sight stands there at 190. The test is by
  // address: the MouldedReceiver object itself passes, an equal copy would not.
  const float z = &gun.receiver == &MouldedReceiver ? 190 : gun.foreEndTip - 18;
  Aperture(b, -52, deck, line);
  b.Slab(Steel, {{z - 16, deck - 3}, {z - 5, line - 14}, {z + 5, line - 14}, {z + 10, deck - 3}}, 17, 1.5F);
  GuardedPost(b, z, line);
}

void Mount(Workbench& b, Span z, float deck, float top) {
  // Starting 4 below the deck sinks the mount into the rail, so that no gap shows under it.
  b.Block(Polymer, z, {deck - 4, top}, 27, 2);
  b.Pin(Bright, {(z.from + z.to) / 2, deck + 1}, 4.5F, 34, 6);
}

// A pane of tinted glass would cost a pass of its own; a bright rim reads as one.
void Window(Workbench& b, Span z, Vec2 half, float line) {
  const Outline frame = shapes::Rounded(
      {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, 9, 2);
  // Each edge of the rounded outline becomes a box laid along it, and the modulo joins the last
  // point to the first.
  for (size_t i = 0; i < frame.size(); ++i) {
    const Vec2 from = frame[i], to = frame[(i + 1) % frame.size()], along = to - from;
    // The inset pulls the middle of the box towards the centre. With a half height of 15, the
    // lower frame box covers 13.5 to 16.5 below the line and the lens box 13.05 to 14.25, so a
    // thin bright edge shows inside the frame.
    const auto side = [&](Stuff stuff, float inset, float wall, float depth) {
      const Vec3 middle{(from + to) / 2.0F * inset + Vec2(0, line), (z.from + z.to) / 2};
      const Mat4 place = Compose(middle, Euler(0, 0, glm::degrees(std::atan2(along.y, along.x))));
      b.Add(stuff, shapes::Transformed(shapes::Box({glm::length(along) + 1, wall, depth}), place));
    };
    side(Polymer, 1, 3, z.to - z.from);
    side(Lens, 0.91F, 1.2F, 3);
  }
  b.Rod(RedGlow, {z.from + 4, z.from + 5}, 0.7F, {0, line}, 6);
}

void Reflex(Workbench& b, const GunDesign& gun) {
  const float line = gun.SightLine();
  Mount(b, {-24, 34}, gun.receiver.deck, line - 16);
  b.Block(Steel, {-22, -8}, {line - 17, line - 12}, 14, 1);
  Window(b, {16, 30}, {19, 15}, line);
}

void Holo(Workbench& b, const GunDesign& gun) {
  const float line = gun.SightLine();
  Mount(b, {-30, 70}, gun.receiver.deck, line - 17);
  b.Pin(Polymer, {56, line - 22}, 9, 40, 10);
  b.Pair(Marking, {-31, -29}, {line - 27, line - 22}, 6, 6);
  Window(b, {-12, 30}, {22, 17}, line);
}

// Knobs go on top and on both sides. They start 1 inside the given radius, so it must be about
// that of the body at z, or they would float clear of it.
void Turrets(Workbench& b, float z, float line, float radius) {
  for (const Vec3& out : {axis::Up, axis::Right, -axis::Right}) {
    const Vec3 centre{0, line, z};
    b.Wire(Steel, {centre + out * (radius - 1), centre + out * (radius + 10)}, 8.5F, 10);
    b.Wire(Brass, {centre + out * (radius + 3), centre + out * (radius + 4.5F)}, 9, 10);
  }
}

void Tube(Workbench& b, const GunDesign& gun) {
  const float line = gun.SightLine();
  Mount(b, {-26, 30}, gun.receiver.deck, line - 18);
  // The profile returns to its first point along the inside, which makes the body a hollow shell
  // that can be looked through.
  b.Turned(Polymer, {{-36, 18}, {-36, 21}, {-24, 21}, {-20, 20}, {16, 21}, {28, 25}, {44, 25},
                     {44, 23}, {-36, 18}}, {0, line}, 18);
  b.Ring(Lens, {-35, -32}, 18.5F, 1.3F, line, 18);
  b.Rod(RedGlow, {0, 1}, 0.7F, {0, line}, 6);
  Turrets(b, 0, line, 21);
}

// The rules put the reticle on the screen in its place, so it may be closed.
void Scope(Workbench& b, const GunDesign& gun, float length, float bell) {
  // The eyepiece stays at -115, so the length moves only the front: 300 puts it at 185. The thin
  // tube then ends at 80, just past the front mount's end at 72; a length under 292 would put that
  // mount on the widening bell.
  const float line = gun.SightLine(), front = length - 115;
  b.Turned(Steel, {{-112, 16}, {-115, 20}, {-70, 20}, {-48, 14}, {front - 105, 14}, {front - 60, bell},
                   {front, bell}, {front - 5, bell - 3}}, {0, line}, 16);
  b.Turned(Lens, {{-115, 0}, {-114, 9}, {-111, 17}}, {0, line}, 16);
  b.Turned(Lens, {{front - 6, bell - 2}, {front - 2, 0}}, {0, line}, 16);
  b.Ring(Rubber, {-102, -80}, 21.5F, 2, line);
  b.Ring(Brass, {front - 22, front - 18}, bell + 0.6F, 2, line);
  for (const float z : {-38.0F, 54.0F}) {
    Mount(b, {z, z + 18}, gun.receiver.deck, line - 10);
    b.Rod(Polymer, {z, z + 18}, 18, {0, line}, 12);
  }
  b.Rod(Steel, {-2, 34}, 17.5F, {0, line}, 12);
  Turrets(b, 16, line, 18);
}
// clang-format on

void Hunting(Workbench& b, const GunDesign& gun) { Scope(b, gun, 300, 24); }
void Long(Workbench& b, const GunDesign& gun) { Scope(b, gun, 390, 31); }

}  // namespace

const Sight BeadSight{18, Bead};
const Sight NotchSight{25, Notch};
const Sight HoodedSight{25, Hooded};
const Sight HandleSight{46, Handle};
const Sight FlipSight{26, Flip};
const Sight ReflexSight{29, Reflex};
const Sight HoloSight{34, Holo};
const Sight TubeSight{32, Tube};
const Sight HuntingScope{28, Hunting};
const Sight LongScope{34, Long};

}  // namespace fern::art::guns
