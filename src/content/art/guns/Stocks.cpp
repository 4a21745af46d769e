/*
 * Draws the shoulder stocks, which run back from the receiver towards negative z, and a separate
 * pistol grip. A Stock pairs a painter with the z where its shape ends, so that number must follow
 * any change to the back of the drawing. Recessed panels are really slabs a fraction wider than
 * the body, while true openings come from outlines that double back on themselves.
 */
#include "content/art/guns/GunDesign.h"

namespace fern::art::guns {
namespace {

// clang-format off
// Behind the stock, which ends at `z`.
void ButtPad(Workbench& b, float z, Span y, float width = 40) {
  // The pad starts 2 in front of z, to close the seam with the stock, and its back lies 16 behind
  // z, hollowed by 4 at mid height. Sporting passes -372 and so ends at -388.
  b.Slab(Rubber, {{z + 2, y.to}, {z - 16, y.to}, {z - 12, (y.from + y.to) / 2}, {z - 16, y.from},
                  {z + 2, y.from}}, width, 4, 7);
}

void Sporting(Workbench& b, const GunDesign&) {
  b.Slab(Furniture, {{-60, 0}, {-84, -4}, {-135, -26}, {-165, -14}, {-370, -22}, {-370, -142}, {-150, -82},
                     {-122, -84}, {-104, -122}, {-62, -108}, {-44, -62}, {-10, -42}, {-56, -36}},
         34, 8, 18);
  b.Slab(FurnitureRecess, {{-84, -40}, {-108, -58}, {-98, -104}, {-74, -96}, {-60, -58}}, 34.8F, 0, 8);
  // Bridges the seam at z -370, where the stock ends and the pad begins.
  b.Block(Marking, {-371, -366}, {-138, -26}, 33);
  ButtPad(b, -372, {-144, -20}, 36);
  b.Pin(Bright, {-310, -112}, 4, 35.5F);
}

void Plank(Workbench& b, const GunDesign&) {
  b.Slab(Furniture, {{-90, 2}, {-150, -12}, {-175, -6}, {-330, -12}, {-330, -118}, {-90, -38}}, 35, 7, 12);
  b.Block(Steel, {-337, -327}, {-118, -12}, 34, 3);
  b.Block(Steel, {-130, -92}, {-10, 1}, 12, 1.5F);
  b.Pin(Steel, {-270, -72}, 6, 37);
}

void Fixed(Workbench& b, const GunDesign&) {
  b.Slab(Furniture, {{-92, 14}, {-145, 2}, {-330, 4}, {-330, -112}, {-270, -94}, {-150, -46},
                     {-88, -32}}, 38, 8, 14);
  b.Slab(FurnitureRecess, {{-190, -18}, {-308, -18}, {-308, -80}, {-190, -36}}, 38.8F, 0, 8);
  // Each layer must be wider than the last to be seen: the body is 38, the panel 38.8 and this
  // slot 39.5.
  b.Block(Hollow, {-296, -262}, {-40, -33}, 39.5F);
  b.Block(Steel, {-102, -90}, {-26, 19}, 39, 5);
  b.Pin(Bright, {-114, -10}, 3.5F, 40);
  ButtPad(b, -328, {-114, 4});
}

void Sliding(Workbench& b, const GunDesign&) {
  // The tube goes on to z -260 inside the sliding body, which hides it from -160 back.
  b.Rod(Steel, {-260, -80}, 14.5F, {0, -2}, 12);
  b.Rod(Steel, {-106, -94}, 18, {0, -2}, 8);
  b.Slab(Furniture, {{-160, 18}, {-305, 18}, {-305, -24}, {-160, -22}}, 42, 9, 12);
  b.Slab(Furniture, {{-304, -16}, {-304, -108}, {-284, -106}, {-196, -34}, {-196, -16}, {-216, -16},
                     {-216, -34}, {-282, -84}, {-282, -16}}, 22, 2);
  b.Slab(Steel, {{-176, -20}, {-180, -36}, {-240, -32}, {-240, -20}}, 14);
  b.Row(FurnitureRecess, {-290, -180}, {-6, 1}, 42.8F, 26, 36);
  ButtPad(b, -303, {-112, 20});
}

void Skeleton(Workbench& b, const GunDesign&) {
  // The outline goes round the outside and returns along the inside, which leaves it open at the
  // front between y -10 and -30. The polymer block below closes that end.
  b.Slab(Furniture, {{-94, 14}, {-320, 10}, {-320, -112}, {-296, -112}, {-94, -30}, {-120, -20},
                     {-296, -88}, {-296, -14}, {-94, -10}}, 28, 4);
  b.Slab(Furniture, {{-226, -10}, {-210, -10}, {-190, -54}, {-206, -60}}, 20, 2);
  b.Block(Polymer, {-122, -92}, {-32, 16}, 36, 4);
  b.Pin(Bright, {-107, -8}, 5, 38);
  ButtPad(b, -318, {-114, 12}, 34);
}

void Struts(Workbench& b, const GunDesign&) {
  b.Block(Furniture, {-118, -92}, {-26, 22}, 44, 6);
  // The rods start at z -60, ahead of the block that holds them, and end at -268, inside the butt.
  for (const float x : {-20.0F, 20.0F}) b.Wire(Bright, {{x, -4, -60}, {x, -4, -268}}, 4.5F);
  b.Slab(Furniture, {{-250, 12}, {-276, 14}, {-276, -92}, {-264, -92}, {-262, -30}, {-250, -16}}, 48, 4);
  ButtPad(b, -275, {-94, 16});
}

void Boot(Workbench& b, const GunDesign&) {
  b.Slab(Furniture, {{-92, 20}, {-315, 16}, {-315, -116}, {-272, -116}, {-250, -62}, {-200, -42},
                     {-92, -30}}, 38, 6, 12);
  b.Slab(Frame, {{-130, 4}, {-140, 30}, {-262, 30}, {-270, 4}}, 42, 6, 9);
  b.Block(Polymer, {-104, -92}, {-28, 22}, 41, 2);
  b.Row(Hollow, {-250, -130}, {-20, -13}, 38.8F, 12, 22);
  b.Pin(Steel, {-286, -40}, 8, 41);
  ButtPad(b, -313, {-118, 18});
}

void Marksman(Workbench& b, const GunDesign&) {
  b.Slab(Furniture, {{-90, -2}, {-360, -2}, {-360, -118}, {-250, -118}, {-160, -40}, {-186, -40},
                     {-258, -98}, {-336, -98}, {-336, -34}, {-90, -34}}, 32, 4);
  b.Block(Polymer, {-310, -180}, {8, 28}, 38, 7);
  // The cheek piece floats 10 above the stock, from y -2 to 8, and these two posts carry it. They
  // must stay within its span of -310 to -180.
  for (const float z : {-285.0F, -205.0F}) {
    b.Wire(Bright, {{0, -4, z}, {0, 12, z}}, 4);
    b.Pin(Steel, {z, -18}, 7, 38);
  }
  b.Wire(Steel, {{0, -116, -310}, {0, -150, -310}}, 8, 8);
  ButtPad(b, -360, {-122, 10});
}

// Solid, with a comb raised for the cheek, a hole for the thumb behind the grip and a hook under
// the butt for the other hand. The hole goes right through: the stock is made round it, the bar
// beneath it apart from the rest.
void Thumbhole(Workbench& b, const GunDesign&) {
  b.Slab(Furniture, {{-90, 6}, {-120, 8}, {-176, 30}, {-348, 30}, {-348, -128}, {-304, -128},
                     {-292, -104}, {-266, -98}, {-250, -124}, {-226, -122}, {-186, -90}, {-172, -46},
                     {-170, -34}, {-160, -18}, {-136, -10}, {-104, -16}, {-90, -16}}, 36, 7);
  // The bar is as wide as the main body, so their sides are flush. At z -136 the hole is open from
  // y -10 down to about -38; moving either outline changes it.
  b.Slab(Furniture, {{-200, -96}, {-90, -36}, {-90, -16}, {-104, -18}, {-124, -32}, {-158, -48},
                     {-180, -58}, {-196, -74}}, 36, 6);
  b.Slab(FurnitureRecess, {{-330, 14}, {-210, 14}, {-250, -60}, {-330, -96}}, 36.8F, 0, 10);
  b.Block(FurnitureRecess, {-330, -190}, {22, 25}, 36.8F);
  ButtPad(b, -347, {-132, 32}, 38);
}

// Only a pad, because Bullpup's own furniture already runs back to z -290. The pad is 46 wide
// against that body's 44.
void Butt(Workbench& b, const GunDesign&) { ButtPad(b, -288, {-112, 21}, 46); }

}  // namespace

// Stands outside the unnamed namespace, so that other files can call it. Its top at y -36 is
// buried in the receiver above.
void PistolGrip(Workbench& b, const GunDesign&) {
  b.Slab(Furniture, {{-66, -36}, {-54, -58}, {-88, -140}, {-42, -150}, {-24, -98}, {-14, -92},
                     {-16, -72}, {-6, -36}}, 30, 6, 10);
  b.Slab(FurnitureRecess, {{-49, -70}, {-73, -132}, {-49, -137}, {-27, -76}}, 30.8F, 0, 5);
}
// clang-format on

const Stock SportingStock{-388, Sporting};
// This one has no ButtPad; its number is the back of the steel plate.
const Stock PlankStock{-337, Plank};
const Stock FixedStock{-344, Fixed};
const Stock SlidingStock{-319, Sliding};
const Stock SkeletonStock{-334, Skeleton};
const Stock WireStock{-291, Struts};
const Stock BootStock{-329, Boot};
const Stock MarksmanStock{-376, Marksman};
const Stock ThumbholeStock{-365, Thumbhole};
const Stock BullpupButt{-304, Butt};

}  // namespace fern::art::guns
