#include "content/art/places/Foliage.h"
#include "content/art/places/Rocks.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"

namespace fern::places {
namespace {

using shapes::Append;
using shapes::Knot;

// It spans the x axis.
Model MakeArch(Rng rng, Range range) {
  constexpr int Blocks = 11;
  Model arch;
  for (int i = 0; i < Blocks; ++i) {
    const float angle = 180.0F * static_cast<float>(i) / (Blocks - 1);
    const Vec2 round{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
    const Vec3 centre{round.x * species::ArchHalfSpan, 2 + round.y * 17, rng.Range(-0.5F, 0.5F)};
    const float girth = Lerp(4.4F, 2.1F, round.y) * rng.Range(0.9F, 1.1F);
    Append(
        arch.solid,
        Chiselled(Rng(rng.Next()), {girth, 4.2F, girth + 0.6F}, ByRange(range, 90, 70, 50), 0.6F),
        Compose(centre, Euler(0, 0, angle)));
    if (round.y < 0.5F) continue;
    AddClump(arch.leaves, Rng(rng.Next()),
             centre + Vec3(round.x, round.y, rng.Range(-0.6F, 0.6F)) * girth,
             Vec3(2.4F, 1.3F, 2.4F) * rng.Range(0.7F, 1.2F), 6);
    for (float z : {-1.0F, 1.0F}) {
      AddUpright(arch.leaves, Leaf::Vine, centre + Vec3(rng.Range(-1, 1), 0.5F, z * (girth + 0.5F)),
                 0, {2.6F, -rng.Range(5, 11)});
    }
  }
  Overgrow(arch.solid);
  return arch;
}

void AddBone(Mesh& mesh, const std::vector<Knot>& path, Range range) {
  Append(mesh, shapes::Tube(shapes::Smoothed(path, 2), ByRange(range, 6, 5, 4)));
}

// Each bows out from the spine, sweeping back towards the tail, and curls in again near the
// ground, as round the barrel of a chest that has sunk in the earth. Some have fallen away and
// some have lost their tips.
void AddRibs(Mesh& mesh, Rng& rng, Vec3 top, float fallen, Range range) {
  for (float side : {-1.0F, 1.0F}) {
    const float width = side * top.y * 0.6F;
    const float drop = top.y - 0.35F;
    std::vector<Knot> rib{{top, 0.2F},
                          {top + Vec3(0.4F, -drop * 0.08F, width * 0.6F), 0.26F},
                          {top + Vec3(1.1F, -drop * 0.35F, width), 0.23F},
                          {top + Vec3(1.7F, -drop * 0.72F, width * 0.92F), 0.18F},
                          {top + Vec3(1.9F, -drop, width * 0.62F), 0.11F}};
    const float loss = rng.Value();
    if (loss < fallen) continue;
    if (loss < fallen + 0.2F) rib.pop_back();
    AddBone(mesh, rib, range);
  }
}

// Its snout points along -x.
Mesh Skull(Range range) {
  Mesh half;
  AddBone(half,
          {{{0.2F, 1.2F, 0.6F}, 0.5F},
           {{0, 2.6F, 0.45F}, 0.5F},
           {{-1.3F, 3.1F, 0.35F}, 0.34F},
           {{-3.2F, 2.7F, 0.2F}, 0.3F},
           {{-4.6F, 2.2F, 0.15F}, 0.34F},
           {{-4.8F, 1.5F, 0.2F}, 0.3F}},
          range);
  AddBone(half,
          {{{0.2F, 1.2F, 0.8F}, 0.32F}, {{-2, 1.35F, 0.75F}, 0.24F}, {{-4.7F, 1.45F, 0.3F}, 0.3F}},
          range);
  AddBone(half,
          {{{0.3F, 0.9F, 0.8F}, 0.4F}, {{-1.2F, 0.3F, 0.8F}, 0.36F}, {{-4.4F, 0.1F, 0.2F}, 0.24F}},
          range);
  // The struts between the eyes and the teeth are too fine to see from afar.
  if (range != Range::Far) {
    for (float x : {-1.6F, -3.3F}) {
      AddBone(half, {{{x, 1.4F, 0.65F}, 0.22F}, {{x + 0.1F, 3.2F + x * 0.17F, 0.3F}, 0.2F}}, range);
    }
    for (float x = -4.6F; x < -1.5F; x += 0.5F) {
      const Vec3 root{x, 1.3F, Lerp(0.35F, 0.8F, (x + 4.6F) / 2.6F)};
      Append(half, shapes::Cone(root, root - axis::Up * 0.75F, 0.15F, 4));
    }
  }
  Append(half, Mesh(half), Compose({}, {}, {1, 1, -1}));
  return half;
}

// The bleached remains of a giant, lying along the x axis with its skull on the ground at the end
// of its neck. Each lies in its own way: its back sunk more or less, its neck and tail swung to one
// side, some ribs fallen and the tail broken off.
Model MakeSkeleton(Rng rng, Range range) {
  const float sunk = rng.Range(0.72F, 1);
  const float swing = rng.Range(-1, 1) * 5;
  const float fallen = rng.Range(0.05F, 0.4F);
  const bool tailBroken = rng.Chance(0.5F);
  const auto lying = [&](Vec3 at, float radius) {
    return Knot{{at.x, at.y * sunk, at.z + swing * (at.x / 14) * (at.x / 14)}, radius};
  };
  const std::vector<Knot> spine = shapes::Smoothed(
      {lying({-12.8F, 2.6F, 0}, 0.4F), lying({-8, 3.8F, 0}, 0.5F), lying({-2.5F, 7.2F, 0}, 0.55F),
       lying({3.5F, 6.2F, 0}, 0.55F), lying({9.5F, 2.2F, 0}, 0.42F), lying({15, 0.2F, 1.5F}, 0.2F)},
      3);
  // Where the tail broke, and how far its end was dragged.
  const float breaksAt = tailBroken ? rng.Range(8, 11) : 99;
  const Vec3 dragged{rng.Range(0.8F, 2), 0, rng.Range(1.5F, 2.5F) * (swing < 0 ? 1 : -1)};
  Model skeleton;
  for (size_t i = 0; i + 1 < spine.size(); ++i) {
    Knot bone = spine[i];
    Knot next = spine[i + 1];
    if (bone.position.x < breaksAt && next.position.x >= breaksAt) continue;
    if (bone.position.x >= breaksAt) {
      bone.position += dragged;
      next.position += dragged;
    }
    const Vec3 middle = (bone.position + next.position) / 2.0F;
    Append(skeleton.solid, shapes::Tube({bone, {middle, bone.radius * 0.6F}, next},
                                        ByRange(range, 6, 5, 4), shapes::Ends::Open));
    Append(skeleton.solid,
           shapes::Cone(bone.position, bone.position + Vec3(0.8F, 3, 0) * bone.radius,
                        bone.radius * 0.6F, 4));
    if (bone.position.y > 3.9F * sunk) AddRibs(skeleton.solid, rng, bone.position, fallen, range);
  }
  // The back of the skull is where the neck ends.
  constexpr float SkullSize = 1.15F;
  const Vec3 neck = spine.front().position;
  const Quat turn = Euler(0, -20 - swing * 3, 0);
  Vec3 skullAt = neck - turn * Vec3(0.2F, 1.9F, 0) * SkullSize;
  skullAt.y = std::max(skullAt.y, -0.1F);
  const Mat4 skull = Compose(skullAt, turn, Vec3(SkullSize));
  Append(skeleton.solid, Skull(range), skull);
  const Color bleached = Lerp(Rgb(0xDED0AE), Rgb(0xC8BC9C), rng.Value());
  shapes::Paint(skeleton.solid, [&](const Vertex& vertex) {
    return Lerp(Rgb(0xA89874), Color(Vec3(bleached), 0.7F), vertex.position.y / 2);
  });
  const float size = rng.Range(0.85F, 1);
  shapes::Displace(skeleton.solid, [&](const Vertex& vertex) { return vertex.position * size; });
  return skeleton;
}

// What is left of a smaller beast, scattered and half buried: its skull on its side, a few ribs
// and a leg bone.
Model MakeBones(Rng rng, Range range) {
  Model bones;
  // Too small to need the giant's roundness.
  Append(bones.solid, Skull(ByRange(range, Range::Middle, Range::Far, Range::Far)),
         Compose({0, 0.16F, 0}, Euler(0, rng.Range(0, 360), 0) * Euler(80, 0, 0), Vec3(0.2F)));
  const int ribs = rng.Int(2, 6);
  for (int i = 0; i < ribs; ++i) {
    const Vec3 at = Outwards(rng.Range(0, 360)) * rng.Range(0.5F, 1.4F);
    const Quat turn = Euler(rng.Range(-20, 20), rng.Range(0, 360), 0);
    const float reach = rng.Range(0.45F, 0.8F);
    AddBone(bones.solid,
            {{at, 0.035F},
             {at + turn * Vec3(reach * 0.5F, reach * 0.3F, 0), 0.04F},
             {at + turn * Vec3(reach, reach * 0.1F, 0.1F), 0.025F}},
            range);
  }
  const Vec3 knee = Outwards(rng.Range(0, 360)) * rng.Range(0.6F, 1.2F);
  const Vec3 hip = knee + Outwards(rng.Range(0, 360)) * rng.Range(0.6F, 0.9F);
  AddBone(bones.solid, {{knee, 0.07F}, {Lerp(knee, hip, 0.5F), 0.045F}, {hip, 0.08F}}, range);
  shapes::Paint(bones.solid, [&](const Vertex& vertex) {
    return Lerp(Rgb(0x9A8C6E), Rgb(0xD8CCAA), SmoothStep(0, 0.25F, vertex.position.y));
  });
  return bones;
}

}  // namespace

const Species species::Arch{.make = MakeArch};
const Species species::Skeleton{.make = MakeSkeleton, .shade = 6};
const Species species::Bones{.make = MakeBones, .undergrowth = true};

}  // namespace fern::places
