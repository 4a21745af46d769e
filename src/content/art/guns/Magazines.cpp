#include "content/art/guns/GunDesign.h"

namespace fern::art::guns {
namespace {

// A magazine that hangs from the well and bends forwards.
struct Curve {
  float depth;
  float width;
  float length;
  float degrees;

  // `along` is in 0..1 from the top, `across` in -1..1 from the back.
  Vec2 At(float along, float across) const {
    const float radius = length / glm::radians(degrees);
    const float angle = glm::radians(degrees) * along;
    const float reach = radius - across * depth / 2;
    return {radius - reach * std::cos(angle), -28 - reach * std::sin(angle)};
  }

  Outline Patch(Span along, Span across, int steps = 5) const {
    Outline outline;
    for (int step = 0; step <= steps; ++step) {
      const float at = Lerp(along.from, along.to, static_cast<float>(step) / steps);
      outline.push_back(At(at, across.from));
      outline.insert(outline.begin(), At(at, across.to));
    }
    return outline;
  }
};

void TopRound(Workbench& b, float depth) {
  const float tip = depth / 2 - 3;
  b.Turned(Brass, {{-tip, 0}, {-tip, 5}, {tip * 0.3F, 5}, {tip * 0.5F, 3}, {tip, 0}}, {0, -25}, 6);
}

void Curved(Workbench& b, const Curve& curve, Stuff body, Stuff ribs) {
  b.Slab(body, curve.Patch({0, 1}, {-1, 1}), curve.width, 2);
  for (const float across : {-0.55F, 0.3F}) {
    b.Slab(ribs, curve.Patch({0.3F, 0.92F}, {across, across + 0.25F}, 4), curve.width + 1.6F);
  }
  b.Slab(Rubber, curve.Patch({0.96F, 1.02F}, {-1.08F, 1.1F}, 1), curve.width + 4, 1.5F);
  TopRound(b, curve.depth);
}

void Stick(Workbench& b, const GunDesign&) { Curved(b, {34, 21, 185, 26}, Steel, Rubber); }
void Box(Workbench& b, const GunDesign&) { Curved(b, {72, 26, 92, 4}, Steel, Rubber); }

void Banana(Workbench& b, const GunDesign&) {
  Curved(b, {62, 26, 205, 44}, Furniture, FurnitureRecess);
}

void Rifle(Workbench& b, const GunDesign&) {
  Curved(b, {62, 24, 165, 15}, {Finish::Metal, 0x767A80}, Steel);
}

void Long(Workbench& b, const GunDesign&) { Curved(b, {62, 25, 205, 22}, Polymer, Furniture); }

// The rounds show through it.
void Smoked(Workbench& b, const GunDesign&) {
  const Curve curve{64, 27, 170, 24};
  const Stuff smoke{Finish::Metal, 0x84704C};
  Curved(b, curve, smoke, smoke);
  for (float at = 0.32F; at < 0.88F; at += 0.075F) {
    b.Slab(Brass, curve.Patch({at, at + 0.045F}, {-0.7F, 0.6F}, 1), curve.width + 2.2F);
  }
}

// Polymer with ribs moulded across it, which show on its edges.
void Ribbed(Workbench& b, const GunDesign&) {
  const Curve curve{62, 25, 170, 12};
  Curved(b, curve, Polymer, Polymer);
  for (float at = 0.2F; at < 0.9F; at += 0.1F) {
    b.Slab(Polymer, curve.Patch({at, at + 0.035F}, {-1.06F, 1.06F}, 1), curve.width + 2.4F, 1);
  }
}

// Twenty rounds for a long rifle, nearly straight.
void Short(Workbench& b, const GunDesign&) { Curved(b, {60, 24, 140, 5}, Steel, Rubber); }

// A drum of `radius` about `hub`, right under the receiver and ahead of the grip, with the neck
// that feeds the well rising from its back. Its side plates stand proud of the shell, with a
// ring pressed in each and the winding key in the middle.
void AddDrum(Workbench& b, Vec2 hub, float radius) {
  b.Block(FrameRecess, {-27, 27}, {hub.y, -20}, 25, 2);
  b.Pin(FrameRecess, hub, radius, 44, 28);
  b.Pin(Frame, hub, radius - 5, 49, 28);
  b.Pin(Polymer, hub, radius * 0.62F, 50, 24);
  b.Pin(Frame, hub, radius * 0.62F - 3, 51, 24);
  b.Pin(Steel, hub, 7, 53, 10);
  b.Block(Bright, {hub.x - 20, hub.x + 20}, {hub.y - 4, hub.y + 4}, 56, 2);
  TopRound(b, 52);
}

// Each with its back in line with the neck's.
void Drum(Workbench& b, const GunDesign&) { AddDrum(b, {30, -136}, 58); }
void SmallDrum(Workbench& b, const GunDesign&) { AddDrum(b, {20, -126}, 48); }

// At rest it lies out of sight in the receiver.
void Shell(Workbench& b, const GunDesign&) { AddShotShell(b, {0, -24, -32}); }

}  // namespace

void AddShotShell(Workbench& b, Vec3 base) {
  const float z = base.z;
  b.Turned(Brass, {{z, 0}, {z, 11}, {z + 2, 11}, {z + 2, 10.2F}, {z + 15, 10.2F}}, base, 10);
  b.Turned(Hull, {{z + 15, 10}, {z + 62, 10}, {z + 64, 8}, {z + 62, 0}}, base, 10);
}

// Spare shells down both sides of the receiver.
void ShellSaddle(Workbench& b, const GunDesign&) {
  b.Block(Polymer, {-44, 44}, {-26, -4}, 60, 2);
  for (const float x : {-25.0F, 25.0F}) {
    for (float z = -32; z < 40; z += 21) {
      b.Wire(Hull, {{x, -46, z}, {x, 0, z}}, 9, 8);
      b.Wire(Brass, {{x, 0, z}, {x, 11, z}}, 9.6F, 8);
    }
  }
}

const Magazine LooseShell{{0, -24}, Shell};
const Magazine StickMagazine{{14, -135}, Stick};
const Magazine BananaMagazine{{20, -130}, Banana};
const Magazine RifleMagazine{{8, -135}, Rifle};
const Magazine LongMagazine{{10, -140}, Long};
const Magazine SmokedMagazine{{12, -130}, Smoked};
const Magazine BoxMagazine{{2, -130}, Box};
const Magazine RibbedMagazine{{8, -138}, Ribbed};
const Magazine ShortMagazine{{4, -126}, Short};
const Magazine DrumMagazine{{30, -158}, Drum};
const Magazine SmallDrumMagazine{{20, -158}, SmallDrum};

}  // namespace fern::art::guns
