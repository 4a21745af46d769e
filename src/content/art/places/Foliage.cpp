/*
 * Appends leaves to a caller's mesh in two forms: flat four-cornered cards, and bent strips that
 * follow an arching spine. Both take their texture coordinates from the leaf's area of the shared
 * sheet and keep sway in the alpha of the vertex colour, so that alpha is not opacity here.
 * Normals are bent towards the shape of the whole plant rather than taken from the flat faces.
 */
#include "content/art/places/Foliage.h"

#include "content/art/shapes/MeshEdit.h"

namespace fern::places {
namespace {

constexpr float GoldenAngle = 137.5F;

// Maps 0..1 across the leaf to its part of the sheet.
Vec2 OnLeaf(Leaf leaf, Vec2 at) {
  const Rect area = LeafArea(leaf);
  return area.min + area.Size() * at;
}

Color Swaying(Color color, float light, float sway) { return {Vec3(color) * light, sway}; }

// `vertexAt` is given each corner's place on the leaf, in 0..1.
void AddCard(Mesh& mesh, Leaf leaf, const std::function<Vertex(Vec2)>& vertexAt) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // Corners go row by row with x running fastest, the same order in which AddFrond lays its
  // vertices for JoinGrid. The uv is overwritten here, so callers leave it empty.
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    mesh.vertices.push_back(vertexAt(corner));
    mesh.vertices.back().uv = OnLeaf(leaf, corner);
  }
  shapes::JoinGrid(mesh, first, 2, 2);
}

}  // namespace

// Nearby it is folded along its spine, so that it does not vanish when seen from the side.
void AddFrond(Mesh& mesh, const Frond& frond, Range range) {
  const int pieces = ByRange(range, frond.length > 2 ? 4 : 3, frond.length > 2 ? 3 : 2, 2);
  const int columns = range == Range::Near && frond.length > 2 ? 3 : 2;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  const float step = 1 / static_cast<float>(pieces);
  const auto turnAt = [&](float t) {
    return Euler(-Lerp(frond.rise, frond.droop, t), frond.heading, frond.roll * t);
  };
  Vec3 spine = frond.root;
  for (int row = 0; row <= pieces; ++row) {
    const float t = static_cast<float>(row) * step;
    for (int column = 0; column < columns; ++column) {
      const float across = static_cast<float>(column) / static_cast<float>(columns - 1) - 0.5F;
      // With three columns the edges, at -0.5 and 0.5, drop by 0.275 of the width below the spine.
      const Vec3 offset = turnAt(t) * Vec3(across, columns == 3 ? -0.55F * std::abs(across) : 0, 0);
      const Vec3 normal = Normalized(axis::Up + Outwards(frond.heading) * 0.6F * t + offset * 0.7F);
      shapes::AddVertex(mesh, {spine + offset * frond.width, normal,
                               Swaying(frond.color, Lerp(0.72F, 1, t * 1.6F), frond.sway * t),
                               OnLeaf(frond.leaf, {across + 0.5F, t})});
    }
    // Each piece follows the angle at its middle. A rise of 60 and a droop of -30 over three
    // pieces give steps at 45, 15 and -15 degrees.
    spine += turnAt(t + step / 2) * axis::Forward * frond.length * step;
  }
  shapes::JoinGrid(mesh, first, pieces + 1, columns);
}

void AddRosette(Mesh& mesh, Rng& rng, const Frond& oldest, int count, float lift, Range range) {
  for (int i = 0; i < count; ++i) {
    const float youth = static_cast<float>(i) / static_cast<float>(count - 1);
    Frond frond = oldest;
    frond.heading += static_cast<float>(i) * GoldenAngle + rng.Range(-14, 14);
    frond.rise += lift * youth;
    frond.droop += lift * youth + rng.Range(-10, 10);
    frond.length *= rng.Range(0.85F, 1.1F);
    // Neighbours in the sequence roll to opposite sides.
    frond.roll = rng.Range(25, 55) * (i % 2 == 0 ? 1.0F : -1.0F);
    frond.color *= Lerp(Color(0.86F, 0.82F, 0.7F, 1), colors::White, youth * 2);
    AddFrond(mesh, frond, range);
  }
}

// The generator is a copy, so the caller's does not advance, however many cards are made.
void AddClump(Mesh& mesh, Rng rng, Vec3 centre, Vec3 radii, int cards, Leaf leaf) {
  // Fewer cards are larger and lie nearer the middle.
  const float spread = InverseLerp(1, 9, static_cast<float>(cards));
  const float firstHeading = rng.Range(0, 360);
  for (int i = 0; i < cards; ++i) {
    const float pitch = Lerp(-62, 24, static_cast<float>(i) / static_cast<float>(cards - 1));
    const Quat facing =
        Euler(pitch, firstHeading + static_cast<float>(i) * GoldenAngle, rng.Range(-25, 25));
    AddCard(mesh, leaf, [&](Vec2 corner) {
      // Five cards give a spread of 0.5: each reaches 1.05 radii either side of its middle, which
      // is pushed out by 0.275.
      const Vec3 out =
          facing * Vec3((corner * 2.0F - 1.0F) * Lerp(1.2F, 0.9F, spread), 0.55F * spread);
      return Vertex{centre + out * radii,
                    Normalized(out + axis::Up * 0.55F),
                    Swaying(colors::White, Lerp(0.66F, 1, out.y * 0.6F + 0.5F), 0.6F),
                    {}};
    });
  }
}

void AddDistantCrown(Mesh& mesh, Rng& rng, Vec3 centre, Vec3 slope, float radius) {
  const Color tint = Lerp(Rgb(0x6C94A4), Rgb(0xC0D0C0), rng.Value());
  AddCard(mesh, Leaf::Cluster, [&](Vec2 corner) {
    // Turned about the upright by the heading of its own centre, which is why it suits a viewer
    // near the origin.
    const Vec3 out =
        Euler(0, Heading(centre), 0) * Vec3((corner * 2.0F - 1.0F) * Vec2(1, 0.75F), 0);
    return Vertex{centre + out * radius,
                  Normalized(slope + out * 0.5F),
                  Swaying(tint, Lerp(0.55F, 1, corner.y), 0),
                  {}};
  });
}

void AddUpright(Mesh& mesh, Leaf leaf, Vec3 foot, float heading, Vec2 size, float lean) {
  AddCard(mesh, leaf, [&](Vec2 corner) {
    // The picture's bottom 3% goes below the foot: a card 2 high, without lean, starts 0.06 under
    // it.
    const Vec3 offset = Euler(lean, heading, 0) * Vec3((corner - Vec2(0.5F, 0.03F)) * size, 0);
    return Vertex{foot + offset, axis::Up, Swaying(colors::White, 1, corner.y * 0.5F), {}};
  });
}

}  // namespace fern::places
