/*
 * Makes the trees, standing and fallen. A maker draws its proportions from the seed, lays knots
 * along the wood and has AddTrunk or AddLimb turn them into tubes; living trees then get leaf
 * cards hung on that frame. Dead wood forks through AddDeadLimb, which calls itself, and
 * AddSplinters covers what has snapped. Detail falls with range through fewer sides, knots, forks
 * and cards. Tubes are left open, so their ends have to be buried, tapered away or covered.
 */
#include "content/art/places/Foliage.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/art/shapes/Shapes.h"

namespace fern::places {
namespace {

using shapes::Knot;
using shapes::Shade;

const Color Moss = Rgb(0x55702F);

// Grains of bark (see Detail::Rock).
const Vec2 Furrowed{-6, -0.9F};
const Vec2 Ringed{-1.5F, -7};

void AddLimb(Mesh& mesh, const std::vector<Knot>& path, int sides, int steps = 1,
             Vec2 grain = Furrowed) {
  Mesh limb = shapes::Tube(shapes::Smoothed(path, steps), sides, shapes::Ends::Open);
  for (Vertex& vertex : limb.vertices) vertex.uv = grain;
  shapes::Append(mesh, limb);
}

// Ridged bark, broken into plates. Every other vertex round the trunk lies in a furrow, sunk in
// and darkened; the ridges between are lighter or darker from plate to plate. `curve` is the path
// that the trunk's rings were made along.
void Furrow(Mesh& trunk, const std::vector<Knot>& curve, int sides) {
  // A ring has one vertex more than it has sides, where the seam closes. Folding that one back on
  // side 0 treats both seam vertices alike, or the bark would split there: with 12 sides, vertex
  // 25 is the last of ring 1 and counts as side 0. The trunk must hold one ring for each knot of
  // `curve` and nothing else, as the vertices of an end cap would index past it.
  const size_t stride = static_cast<size_t>(sides) + 1;
  for (size_t i = 0; i < trunk.vertices.size(); ++i) {
    Vertex& vertex = trunk.vertices[i];
    const auto side = static_cast<int>(i % stride) % sides;
    const float radius = curve[i / stride].radius;
    const float plate =
        shapes::Noise(Vec2(static_cast<float>(side) * 2.3F, vertex.uv.y / (radius * 2.5F + 0.4F)));
    if (side % 2 == 1) {
      vertex.position -= vertex.normal * (radius * (0.14F + 0.06F * plate));
      vertex.color = Shade(vertex.color, 0.48F);
    } else {
      vertex.color = Shade(vertex.color, 1.12F + 0.2F * plate);
    }
  }
}

// A far trunk keeps only every other knot. Nearer, a trunk with `ridges` has furrowed bark
// between them, and fewer ridges further off.
void AddTrunk(Mesh& mesh, const std::vector<Knot>& path, Range range, int nearSteps = 1,
              Vec2 grain = Furrowed, int ridges = 0) {
  if (range == Range::Far) {
    // Of four knots this keeps the first, third and last, and of three it keeps all. Two would
    // give the last one twice, so a path needs at least three.
    AddLimb(mesh, {path.front(), path[path.size() / 2], path.back()}, 3, 1, grain);
    return;
  }
  // Furrowed sides come in pairs, a ridge and a furrow: 6 ridges make 12 sides near, and 6 sides,
  // so 3 ridges, at the middle range. An odd number would set two ridges side by side at the seam.
  const int sides = ridges > 0 ? ByRange(range, ridges * 2, 6, 3) : ByRange(range, 7, 5, 3);
  const std::vector<Knot> curve = shapes::Smoothed(path, ByRange(range, nearSteps, 1, 1));
  Mesh trunk = shapes::Tube(curve, sides, shapes::Ends::Open);
  // Furrow reads the tube's own uv and counts its rings, so it must run before the grain
  // overwrites the uv and before the trunk joins the larger mesh.
  if (ridges > 0) Furrow(trunk, curve, sides);
  for (Vertex& vertex : trunk.vertices) vertex.uv = grain;
  shapes::Append(mesh, trunk);
}

Model MakePalm(Rng rng, Range range) {
  const float height = rng.Range(8, 11.5F);
  const float lean = rng.Range(0.8F, 2.6F);
  const Color bark = Rgb(0xA89474);
  // Trunk and crown share this point. The knot below it has 0.3 of the lean at 0.55 of the height,
  // so the trunk bends more towards the top: a lean of 2 over 10 metres is only 0.6 at 5.5.
  const Vec3 top{lean, height, 0};
  Model palm;
  AddTrunk(palm.solid,
           {{{0, -0.5F, 0}, 0.4F, Shade(bark, 0.6F)},
            {{0, 1.2F, 0}, 0.25F, Shade(bark, 0.9F)},
            {{lean * 0.3F, height * 0.55F, 0}, 0.19F, bark},
            {top, 0.16F, Shade(bark, 0.7F)}},
           range, 2, Ringed);
  AddRosette(palm.leaves, rng, {Leaf::Palm, top, 0, 5, -80, 4.4F, 2.1F}, ByRange(range, 15, 13, 10),
             72, range);
  return palm;
}

Model MakeTreeFern(Rng rng, Range range) {
  const Vec3 top{rng.Range(0.1F, 0.6F), rng.Range(3.4F, 5), 0};
  const Color bark = Rgb(0x5E4630);
  Model fern;
  AddTrunk(fern.solid,
           {{{0, -0.4F, 0}, 0.32F, Moss},
            {{0, top.y * 0.4F, 0}, 0.17F, bark},
            {top, 0.2F, Shade(bark, 0.8F)}},
           range, 2, Furrowed, 4);
  AddRosette(fern.leaves, rng, {Leaf::Fern, top, 0, 22, -55, 3.1F, 1.6F}, ByRange(range, 13, 11, 8),
             42, range);
  return fern;
}

// Plank roots that flare from the foot of a trunk and run out along the ground, `reach` metres.
void AddButtresses(Mesh& mesh, Rng rng, Color bark, int count, float reach, Range range) {
  for (int i = 0; i < count; ++i) {
    const float heading = 360.0F * static_cast<float>(i) / static_cast<float>(count);
    const float length = reach * rng.Range(0.8F, 1.2F);
    // Runs from the buried tip inwards and up, to end inside the trunk: a reach of 2.2 climbs to
    // 2.64. The scale below then flattens the round tube into a plank 0.3 to 0.45 as thick.
    Mesh fin =
        shapes::Tube(shapes::Smoothed({{{0, -0.3F, length}, 0.08F, Moss},
                                       {{0, 0.3F, length * 0.5F}, 0.3F, Lerp(bark, Moss, 0.5F)},
                                       {{0, reach * 1.2F, 0.2F}, 0.25F, bark}},
                                      ByRange(range, 2, 1, 1)),
                     ByRange(range, 6, 4, 4), shapes::Ends::Open);
    for (Vertex& vertex : fin.vertices) vertex.uv = Furrowed;
    shapes::Append(
        mesh, fin,
        Compose({}, Euler(0, heading + rng.Range(-20, 20), 0), {rng.Range(0.3F, 0.45F), 1, 1}));
  }
}

// Species::make is a plain function pointer and can carry no settings, so the leaf is a template
// argument and each crown gets its own function.
template <Leaf Crown>
Model MakeBroadleaf(Rng rng, Range range) {
  constexpr int Boughs = 7;
  const Color bark = Rgb(0x88745A);
  const Vec3 fork{rng.Range(-0.6F, 0.6F), rng.Range(4.6F, 7.4F), rng.Range(-0.6F, 0.6F)};
  const Vec3 top = fork + Vec3(0, 6, 0);
  Model tree;
  AddTrunk(tree.solid,
           {{{0, -0.6F, 0}, 0.85F, Lerp(bark, Moss, 0.6F)},
            {{0, 2.4F, 0}, 0.58F, bark},
            {fork, 0.48F, bark},
            {top, 0.12F, Shade(bark, 0.6F)}},
           range, 3, Furrowed, 6);
  // The roots get a copy of `rng`, so leaving them out far off does not shift the draws that
  // follow.
  if (range != Range::Far) AddButtresses(tree.solid, rng, bark, 5, 2.2F, range);
  const int cards = ByRange(range, 8, 5, 3);
  AddClump(tree.leaves, rng, top, {3.6F, 2.3F, 3.6F}, cards, Crown);
  for (int i = 0; i < Boughs; ++i) {
    // Turning 137.5 degrees each time spreads the boughs round the trunk without lining them up.
    // Later ones are shorter and higher, which rounds the crown: the first goes 5.6 out and about
    // 1.6 up, the last 3.2 out and about 4.6 up.
    const Vec3 out =
        Outwards(static_cast<float>(i) * 137.5F) * (5.6F - 0.4F * static_cast<float>(i));
    const Vec3 end =
        fork + out + axis::Up * (1.6F + 0.5F * static_cast<float>(i) + rng.Range(-0.5F, 0.5F));
    // Boughs lose their wood with range but keep their clumps, so the crown holds its outline. A
    // limb starts 1.2 under the fork, inside the trunk, which hides its open end.
    if (i < ByRange(range, Boughs, 4, 0)) {
      AddLimb(tree.solid,
              {{fork - axis::Up * 1.2F, 0.3F, bark},
               {Lerp(fork, end, 0.55F) - axis::Up * 0.7F, 0.2F, bark},
               {end, 0.07F, Shade(bark, 0.6F)}},
              ByRange(range, 4, 3, 3));
    }
    AddClump(tree.leaves, Rng(rng.Next()), end, Vec3(3, 1.9F, 3) * rng.Range(0.85F, 1.1F), cards,
             Crown);
    // Drawn even for boughs without a vine, so that later boughs get the same numbers at every
    // range.
    const Vec2 vine{1.4F, -rng.Range(3.5F, 6)};
    if (i < ByRange(range, 4, 2, 0))
      AddUpright(tree.leaves, Leaf::Vine, end - out * 0.15F, Heading(out), vine);
  }
  return tree;
}

// A bare stem under tiers of upturned branches.
Model MakeConifer(Rng rng, Range range) {
  constexpr int Tiers = 6;
  const float height = rng.Range(19, 24);
  const Color bark = Rgb(0x7A543C);
  Model tree;
  AddTrunk(tree.solid,
           {{{0, -0.6F, 0}, 0.72F, Lerp(bark, Moss, 0.5F)},
            {{0, 1.4F, 0}, 0.46F, bark},
            {{0, height / 2, 0}, 0.33F, bark},
            {{0, height, 0}, 0.06F, Shade(bark, 0.7F)}},
           range, 3, Furrowed, 6);
  if (range != Range::Far) AddButtresses(tree.solid, rng, bark, 4, 1.3F, range);
  const int branches = ByRange(range, 6, 5, 4);
  for (int i = 0; i < Tiers * branches; ++i) {
    // Branches climb in one spiral, not in rings: the 36 near ones on a tree of 20 metres go from
    // 11.2 to 19.6, about 0.24 apart. Squaring `up` keeps the lower ones long, still about 4.6
    // halfway along.
    const float up = static_cast<float>(i) / static_cast<float>(Tiers * branches - 1);
    const float length = Lerp(5.4F, 2.2F, up * up) * rng.Range(0.85F, 1.1F);
    AddFrond(tree.leaves,
             {.leaf = Leaf::Needles,
              .root = {0, height * Lerp(0.56F, 0.98F, up), 0},
              .heading = static_cast<float>(i) * 137.5F,
              .rise = Lerp(-38, 20, up),
              .droop = Lerp(20, 60, up),
              .length = length,
              .width = length * 0.8F,
              .roll = rng.Range(-50, 50),
              .sway = 0.5F},
             range == Range::Near ? Range::Middle : Range::Far);
  }
  return tree;
}

// A jagged end where a limb snapped off, pointing along `way`.
void AddSplinters(Mesh& mesh, Rng rng, const Knot& stub, Vec3 way, Range range) {
  for (int i = 0; i < ByRange(range, 3, 2, 1); ++i) {
    const Vec3 side = Outwards(static_cast<float>(i) * 120 + rng.Range(-30, 30));
    // A base set 0.4 of the radius off centre and 0.6 wide just reaches the stub's rim, so the
    // splinters hide its open end.
    shapes::Append(
        mesh,
        shapes::Cone(stub.position + side * stub.radius * 0.4F,
                     stub.position + (way + side * 0.15F) * stub.radius * rng.Range(1.2F, 3),
                     stub.radius * 0.6F, 3),
        Shade(stub.color, 1.2F));
  }
}

// A crooked limb that forks `forks` more times, unless it has snapped off short.
void AddDeadLimb(Mesh& mesh, Rng rng, const Knot& from, Vec3 reach, int forks, Range range) {
  // A limb with no forks left never snaps; it tapers to a point, which closes the tube. A snapped
  // one ends at half its radius and is covered by splinters.
  const bool snapped = forks > 0 && rng.Chance(0.22F);
  if (snapped) reach *= rng.Range(0.35F, 0.6F);
  const Knot elbow{from.position + reach * 0.5F + rng.InsideUnitSphere() * Length(reach) * 0.2F,
                   from.radius * 0.75F, from.color};
  const Knot end{from.position + reach, forks > 0 ? from.radius * 0.5F : 0,
                 Shade(from.color, 1.15F)};
  AddLimb(mesh, {from, elbow, end}, from.radius > 0.15F ? ByRange(range, 6, 4, 3) : 3);
  if (snapped) {
    AddSplinters(mesh, Rng(rng.Next()), end, Normalized(reach), range);
    return;
  }
  // The far range drops the last generation of shoots. Each shoot has a generator of its own, so
  // what is dropped inside one does not change its neighbours.
  if (forks <= ByRange(range, 0, 0, 1)) return;
  const int shoots = rng.Int(2, 4);
  for (int i = 0; i < shoots; ++i) {
    const Knot& start = i == 0 ? elbow : end;
    const Vec3 way =
        Normalized(Normalized(reach) * 0.9F + Outwards(rng.Range(0, 360)) + axis::Up * 0.25F);
    AddDeadLimb(mesh, Rng(rng.Next()), {start.position, start.radius * 0.85F, start.color},
                way * Length(reach) * rng.Range(0.6F, 0.85F), forks - 1, range);
  }
}

// A snag burnt bare: it may lean, fork low into crooked leaders or stand tall to where its top
// snapped off, and it keeps only some of its arms.
Model MakeDeadTree(Rng rng, Range range) {
  const Color charred = Shade(Rgb(0x40342F), rng.Range(0.85F, 1.2F));
  const float rise = rng.Range(0.4F, 3.2F);
  const Vec3 lean = Outwards(rng.Range(0, 360)) * rng.Range(0.05F, 0.3F);
  const Knot waist{{0, 1.3F, 0}, 0.34F, charred};
  const Knot crotch{waist.position + (axis::Up + lean) * rise, 0.34F - 0.04F * rise, charred};
  Model tree;
  AddLimb(tree.solid,
          {{{0, -0.3F, 0}, 0.7F, Shade(charred, 0.7F)},
           {{0, 0.45F, 0}, 0.42F, charred},
           waist,
           {Lerp(waist.position, crotch.position, 0.5F) + rng.InsideUnitSphere() * 0.15F * rise,
            (waist.radius + crotch.radius) / 2, charred},
           crotch},
          ByRange(range, 6, 4, 3));
  const bool topless = rng.Chance(0.3F);
  const int leaders = topless ? 1 : rng.Int(1, 4);
  for (int i = 0; i < leaders; ++i) {
    const Vec3 out = Outwards(rng.Range(0, 360)) * (leaders == 1 ? 0.3F : rng.Range(0.4F, 0.9F));
    // The more leaders, the shorter each is: a draw of 3 metres gives 2.64 for a lone one and 2.28
    // for each of two.
    const Vec3 reach = Normalized(axis::Up + lean + out) * rng.Range(2.6F, 4.2F) *
                       (topless ? 0.8F : 1.0F - 0.12F * static_cast<float>(leaders));
    const Knot from{crotch.position, crotch.radius * (leaders == 1 ? 1 : 0.8F), charred};
    if (topless) {
      // A bare pole to where it broke, with a stub or two lower down.
      const Knot top{from.position + reach, from.radius * 0.7F, Shade(charred, 1.1F)};
      AddLimb(tree.solid,
              {from, {Lerp(from.position, top.position, 0.5F), from.radius * 0.85F, charred}, top},
              ByRange(range, 6, 4, 3));
      AddSplinters(tree.solid, Rng(rng.Next()), top, Normalized(reach), range);
      const int stubs = rng.Int(1, 3);
      for (int stub = 0; stub < stubs; ++stub) {
        const Vec3 on = Lerp(from.position, top.position, rng.Range(0.2F, 0.8F));
        AddDeadLimb(
            tree.solid, Rng(rng.Next()), {on, from.radius * 0.5F, charred},
            Normalized(Outwards(rng.Range(0, 360)) + axis::Up * 0.6F) * rng.Range(0.8F, 1.8F), 1,
            range);
      }
    } else {
      AddDeadLimb(tree.solid, Rng(rng.Next()), from, reach, leaders == 1 ? 2 : 1, range);
    }
  }
  return tree;
}

// A snag that came down long ago, lying along x: its trunk half sunk in the ash, the root end
// torn or burnt off, and the stubs of a few limbs.
Model MakeFallenLog(Rng rng, Range range) {
  const Color charred = Shade(Rgb(0x3A302C), rng.Range(0.85F, 1.25F));
  const float length = rng.Range(2.8F, 5.5F);
  const float girth = rng.Range(0.26F, 0.4F);
  const float bow = rng.Range(-0.5F, 0.5F);
  // The axis lies lower than the radius, which sinks the log: a girth of 0.3 puts it at 0.18, with
  // 0.12 of the butt underground.
  const Knot butt{{0, girth * 0.6F, 0}, girth, Shade(charred, 0.8F)};
  const Knot tip{{length, girth * 0.3F, rng.Range(-0.4F, 0.4F)}, girth * 0.45F, charred};
  Model log;
  AddTrunk(log.solid, {butt, {{length * 0.5F, girth * 0.5F, bow}, girth * 0.8F, charred}, tip},
           range);
  AddSplinters(log.solid, Rng(rng.Next()), butt, -axis::Right, range);
  AddSplinters(log.solid, Rng(rng.Next()), tip, axis::Right, range);
  const int stubs = rng.Int(1, 4);
  for (int i = 0; i < stubs; ++i) {
    const float along = rng.Range(0.3F, 0.85F);
    // Follows the trunk's sideways bend, so that stubs grow out of the wood: the full `bow`
    // halfway along, half of it at 0.75.
    const Vec3 on{length * along, girth * 0.6F, bow * (1 - std::abs(along - 0.5F) * 2)};
    const Vec3 way = Normalized(Vec3(0.5F, rng.Range(0.2F, 1.2F), rng.Range(-1, 1)));
    AddDeadLimb(log.solid, Rng(rng.Next()), {on, girth * 0.45F, charred},
                way * rng.Range(0.5F, 1.4F), 1, range);
  }
  return log;
}

}  // namespace

// In order: maker, foot radius, top radius, height, shade. The bodies are set by hand to suit the
// trunks, so a change to a maker's knots needs one here: the conifer's body narrows to 0.33 at 11
// metres, its trunk's radius halfway up.
const Species species::Palm{MakePalm, 0.32F, 0.25F, 4, 1.3F};
const Species species::TreeFern{MakeTreeFern, 0.28F, 0.2F, 3.4F, 1.5F};
const Species species::Broadleaf{MakeBroadleaf<Leaf::Cluster>, 0.9F, 0.45F, 7, 3.4F};
const Species species::FlameTree{MakeBroadleaf<Leaf::Blossom>, 0.9F, 0.45F, 7, 3.4F};
const Species species::Conifer{MakeConifer, 0.58F, 0.33F, 11, 2.2F};
const Species species::DeadTree{.make = MakeDeadTree,
                                .footRadius = 0.48F,
                                .topRadius = 0.25F,
                                .height = 3,
                                .shade = 1.6F,
                                .variants = 8};
const Species species::FallenLog{.make = MakeFallenLog, .undergrowth = true};

}  // namespace fern::places
