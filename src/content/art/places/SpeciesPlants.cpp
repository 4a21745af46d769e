/*
 * Makes the low plants: tufts of upright cards, rosettes, a clump, and twigs that fork by
 * recursion. Each maker fills a Model from its seed and thins its cards, sides, stems or forks
 * with range. The Species at the end tie the makers to how they are drawn; none has a body, so all
 * are walked through.
 */
#include "content/art/places/Foliage.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"

namespace fern::places {
namespace {

// Cards that lean outwards round a spot.
Model Tuft(Rng rng, Leaf leaf, Vec2 size, int cards) {
  Model tuft;
  // Card i takes the same two draws at every range, so a further model is the nearer one with its
  // last cards gone. Steps of 115 degrees put three cards near 0, 115 and 230, almost even round
  // the spot.
  for (int i = 0; i < cards; ++i) {
    const float heading = static_cast<float>(i) * 115 + rng.Range(-15, 15);
    AddUpright(tuft.leaves, leaf, Outwards(heading) * size.x * 0.25F, heading,
               size * rng.Range(0.8F, 1.15F), 14);
  }
  return tuft;
}

Model MakeGrass(Rng rng, Range range) {
  return Tuft(rng, Leaf::Grass, {1.05F, 0.42F}, ByRange(range, 3, 2, 0));
}
Model MakeFlowers(Rng rng, Range range) {
  return Tuft(rng, Leaf::Flowers, {0.9F, 0.6F}, ByRange(range, 3, 2, 1));
}
Model MakeReeds(Rng rng, Range range) {
  return Tuft(rng, Leaf::Reeds, {1.4F, 1.5F}, ByRange(range, 3, 3, 2));
}
Model MakeDryGrass(Rng rng, Range range) {
  return Tuft(rng, Leaf::DryGrass, {0.65F, 0.5F}, ByRange(range, 3, 2, 1));
}

Model MakeFern(Rng rng, Range range) {
  Model fern;
  AddRosette(
      fern.leaves, rng,
      {.leaf = Leaf::Fern, .rise = 48, .droop = -35, .length = 1.45F, .width = 0.72F, .sway = 0.5F},
      ByRange(range, 9, 6, 4), 34, range);
  return fern;
}

Model MakeTaro(Rng rng, Range range) {
  Model taro;
  AddRosette(
      taro.leaves, rng,
      {.leaf = Leaf::Taro, .rise = 55, .droop = -25, .length = 1.25F, .width = 1.05F, .sway = 0.4F},
      ByRange(range, 7, 5, 3), 36, range);
  return taro;
}

Model MakeCycad(Rng rng, Range range) {
  const Vec3 top{0, rng.Range(0.4F, 0.8F), 0};
  Model cycad;
  // The stem starts below ground and narrows to nothing, which shuts the open tube. With `top` at
  // 0.6 it is widest at 0.42 and ends at 0.75, just above the root of the rosette.
  shapes::Append(cycad.solid,
                 shapes::Tube({{{0, -0.2F, 0}, 0.24F}, {top * 0.7F, 0.28F}, {top * 1.25F, 0}},
                              ByRange(range, 6, 4, 3), shapes::Ends::Open),
                 Rgb(0x75603C));
  AddRosette(cycad.leaves, rng, {Leaf::Palm, top, 0, 25, -25, 1.9F, 0.85F, 0, Rgb(0xC8E0D0), 0.3F},
             ByRange(range, 13, 9, 6), 52, range);
  return cycad;
}

Model MakeBush(Rng rng, Range range) {
  Model bush;
  AddClump(bush.leaves, rng, {0, 0.75F, 0}, {1.5F, 1.2F, 1.5F}, ByRange(range, 9, 5, 3));
  return bush;
}

// A burnt-out bush: bare, forking twigs from one root.
void AddTwig(Mesh& mesh, Rng& rng, Vec3 from, Vec3 reach, float radius, int forks, Color color) {
  const Vec3 to = from + reach;
  shapes::Append(mesh, shapes::Cylinder(from, to, radius, 3), color);
  if (forks == 0) return;
  // Each twig starts 55 to 90% of the way along its parent and is 0.6 as long. Two forks give 1 +
  // 2 + 4 = 7 twigs to a stem. Only zero ends the recursion, so `forks` must not be negative.
  for (int i = 0; i < 2; ++i) {
    const Vec3 way =
        Normalized(Normalized(reach) + Outwards(rng.Range(0, 360)) * 0.8F + axis::Up * 0.2F);
    AddTwig(mesh, rng, Lerp(from, to, rng.Range(0.55F, 0.9F)), way * Length(reach) * 0.6F,
            radius * 0.65F, forks - 1, color);
  }
}

Model MakeDeadShrub(Rng rng, Range range) {
  Model shrub;
  const Color charred = Lerp(Rgb(0x3A302C), Rgb(0x8A7866), rng.Value());
  for (int stem = 0; stem < ByRange(range, 6, 4, 3); ++stem) {
    // Going 0.3 to 0.9 outwards for one up leans a stem 17 to 42 degrees from upright.
    const Vec3 way = Normalized(Outwards(rng.Range(0, 360)) * rng.Range(0.3F, 0.9F) + axis::Up);
    AddTwig(shrub.solid, rng, {0, -0.05F, 0}, way * rng.Range(0.35F, 0.6F), 0.022F,
            ByRange(range, 2, 1, 0), shapes::Shade(charred, rng.Range(0.8F, 1.1F)));
  }
  return shrub;
}

}  // namespace

// Not undergrowth, so it is chunked with the trees and has their shadow and draw distance.
const Species species::Bush{.make = MakeBush, .shade = 2};
const Species species::Cycad{.make = MakeCycad, .undergrowth = true};
const Species species::Fern{.make = MakeFern, .undergrowth = true};
const Species species::Taro{.make = MakeTaro, .undergrowth = true};
const Species species::Grass{.make = MakeGrass, .undergrowth = true};
const Species species::Flowers{.make = MakeFlowers, .undergrowth = true};
const Species species::Reeds{.make = MakeReeds, .undergrowth = true};
const Species species::DryGrass{.make = MakeDryGrass, .undergrowth = true};
const Species species::DeadShrub{.make = MakeDeadShrub, .undergrowth = true};

}  // namespace fern::places
