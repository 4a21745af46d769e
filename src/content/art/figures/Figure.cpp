/*
 * Turns a design of sculpted pieces and trimmings into a texture and three meshes of falling
 * detail. BuildFigure meshes and paints just the right half of the skin, and Assemble mirrors it
 * at the end, so both sides share the same texels. Until then the skin's vertex colours hold a
 * piece number, a mark and an openness, which PainterOf reads back; the order of steps in
 * BuildFigure keeps them intact for as long as they are needed. Figure wraps the result in assets
 * that are derived from one build, and Dress hands these to a renderer.
 */
#include "content/art/figures/Figure.h"

#include <algorithm>

#include "content/art/figures/Atlas.h"
#include "content/art/shapes/MeshEdit.h"
#include "engine/core/Asset.h"

namespace fern::art {
namespace {

// In metres from the camera.
constexpr float DistantFrom = 30;
constexpr float RemoteFrom = 85;
// Counts both halves, so RemoteMesh reduces its one half to 350.
constexpr int RemoteSkinTriangles = 700;

// Its parts are shared with the assets that hand them out, so that no mesh is held twice.
struct BuiltFigure {
  static constexpr bool Scaffolding = true;
  // Its grids are most of the memory that a load takes.
  static constexpr bool Bulky = true;

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Mesh> remote;
  std::shared_ptr<const Picture> texture;
};

// Reduction keeps what is large, so the focus is blown up while it runs.
Mesh ReducedHalf(const FigureDesign& design, const FigureDesign::Piece& piece) {
  Mesh half = piece.sculpture.MeshHalf(design.cell);
  for (Vertex& vertex : half.vertices) {
    const Vec3 offset = vertex.position - design.focus;
    // Inside the ball offsets grow to 2.2 times; outside, points move out by a constant 1.2 radii,
    // so space does not fold at the border. With a radius of 0.2, 0.1 goes to 0.22, 0.2 to 0.44
    // and 0.5 to 0.74. A radius of 0 moves nothing.
    const float swell = 1.2F * std::min(1.0F, design.focusRadius / (Length(offset) + 1e-4F));
    // The normal keeps the true position while the mesh is blown up, and gives it back after the
    // reduction. PieceHalf computes real normals later.
    vertex.normal = std::exchange(vertex.position, vertex.position + offset * swell);
  }
  shapes::Reduce(half, piece.triangles / 2);
  for (Vertex& vertex : half.vertices) vertex.position = vertex.normal;
  return half;
}

// Probes outwards at three distances. Over open skin the surface is as far away as the probe went,
// which gives 1; near a fold it is closer. Ratios of 1, 0.5 and 0.25 give 0.58. The vertex needs
// its real normal by now.
float Openness(const Sculpture& sculpture, const Vertex& vertex, float cell) {
  float sum = 0;
  for (const float out : {2.5F * cell, 6 * cell, 14 * cell}) {
    sum += Clamp01(sculpture.Distance(vertex.position + vertex.normal * out) / out);
  }
  return sum / 3;
}

// Skin on the middle line is shared by both halves, so no bone of one side may pull it.
SkinWeights Centred(SkinWeights skin, const Skeleton& skeleton) {
  // Climbs from a bone to its parents until one is its own mirror, so the root must be such a
  // bone. The weights stay as they are, even if two slots end on the same bone.
  for (int i = 0; i < 4; ++i) {
    while (skeleton[skin.bones[i]].mirror != skin.bones[i]) {
      skin.bones[i] = static_cast<uint8_t>(skeleton[skin.bones[i]].parent);
    }
  }
  return skin;
}

// Until the skin is painted, its vertex colours carry what the painter needs to know.
Mesh PieceHalf(const FigureDesign& design, int piece, const Skeleton& skeleton) {
  const Sculpture& sculpture = design.pieces[piece].sculpture;
  Mesh half = ReducedHalf(design, design.pieces[piece]);
  // Sized before the workers start, as they write to their own entries by index.
  half.skin.resize(half.vertices.size());
  assets::ParallelFor(static_cast<int>(half.vertices.size()), [&](int index) {
    Vertex& vertex = half.vertices[index];
    const auto [weights, mark] = sculpture.BindingAt(vertex.position);
    half.skin[index] = vertex.position.x > 0 ? weights : Centred(weights, skeleton);
    vertex.normal = sculpture.Normal(vertex.position, design.cell);
    vertex.color = {piece, mark, Openness(sculpture, vertex, design.cell), 1};
  });
  return half;
}

Mesh SkinHalf(const FigureDesign& design, const Skeleton& skeleton) {
  std::vector<Mesh> halves(design.pieces.size());
  assets::ParallelFor(static_cast<int>(halves.size()),
                      [&](int piece) { halves[piece] = PieceHalf(design, piece, skeleton); });
  Mesh skin;
  // Appended in the order of the design once the workers are done, so the result does not depend
  // on which finished first.
  for (const Mesh& half : halves) shapes::Append(skin, half);
  return skin;
}

TexelPainter PainterOf(const FigureDesign& design, const std::array<Vertex, 3>& corners) {
  const auto& [a, b, c] = corners;
  const int piece = static_cast<int>(a.color.r);
  const Sculpture& sculpture = design.pieces[piece].sculpture;
  // A ball of this radius around the first corner holds the whole triangle, so the coloured forms
  // are looked up once and not for each texel.
  const float reach = std::max(Distance(a.position, b.position), Distance(a.position, c.position));
  // Refers to `design` and its sculpture, which must outlive the painter. The list of tints is its
  // own.
  return [&, piece, tints = sculpture.TintsNear(a.position, reach)](const Vertex& at) {
    return design.paint({at.position, at.normal, piece, at.color.g, Clamp01(at.color.b),
                         sculpture.Tint(at.position, tints)});
  };
}

Mesh BothHalves(Mesh right, const Skeleton& skeleton) {
  Mesh left = shapes::Transformed(right, Compose({}, {}, {-1, 1, 1}));
  for (SkinWeights& skin : left.skin) {
    // Bones on the middle line are their own mirrors, so the two copies of a middle vertex get the
    // same bones and the seam stays shut.
    for (int i = 0; i < 4; ++i) skin.bones[i] = skeleton[skin.bones[i]].mirror;
  }
  shapes::Append(right, left);
  return right;
}

Mesh Assemble(Mesh skinHalf, const Mesh& pairedTrim, const Mesh& singleTrim,
              const Skeleton& skeleton) {
  // Paired trimmings must join before the mirroring and single ones after it, or the first would
  // be missing on the left and the others doubled.
  shapes::Append(skinHalf, pairedTrim);
  Mesh whole = BothHalves(std::move(skinHalf), skeleton);
  shapes::Append(whole, singleTrim);
  return whole;
}

// Only the triangles with at least that area.
Mesh LargeParts(const Mesh& trim, float area) {
  Mesh large;
  for (size_t first = 0; first < trim.indices.size(); first += 3) {
    const auto at = [&](int corner) {
      return trim.vertices[trim.indices[first + corner]].position;
    };
    // The cross product's length is double the triangle's area, hence the 2.
    if (Length(glm::cross(at(1) - at(0), at(2) - at(0))) < 2 * area) continue;
    for (const uint32_t index : std::span(trim.indices).subspan(first, 3)) {
      large.indices.push_back(shapes::AddVertex(large, trim.vertices[index]));
      large.skin.push_back(trim.skin[index]);
    }
  }
  return large;
}

// Seams keep a textured mesh from being reduced this far, so this one has vertex colours.
Mesh RemoteMesh(const FigureDesign& design, Mesh half, const Skeleton& skeleton) {
  shapes::Reduce(half, RemoteSkinTriangles / 2);
  // Passing one vertex as all three corners gives a reach of 0, which suits painting at a single
  // point.
  shapes::Paint(half, [&](const Vertex& at) {
    return Color(Vec3(PainterOf(design, {at, at, at})(at)), 1);
  });
  for (Vertex& vertex : half.vertices) vertex.uv = BlankTexel(design.textureSize);
  // With a cell of 0.03 this drops trimmings' triangles below 0.0108 square metres.
  const float area = 12 * design.cell * design.cell;
  return Assemble(std::move(half), LargeParts(design.pairedTrim, area),
                  LargeParts(design.singleTrim, area), skeleton);
}

BuiltFigure BuildFigure(FigureDesign design, const Skeleton& skeleton) {
  for (Mesh* trim : {&design.pairedTrim, &design.singleTrim}) {
    // Done before anything else, because both the remote and the full mesh copy these vertices.
    for (Vertex& vertex : trim->vertices) {
      vertex.uv = BlankTexel(design.textureSize);
      vertex.color.a = 0;
    }
  }
  Mesh half = SkinHalf(design, skeleton);
  // Works on a copy of the half, and before the vertex colours are replaced below, since it paints
  // from them.
  Mesh remote = RemoteMesh(design, half, skeleton);
  Unwrap(half, design.textureSize,
         [&](int bone) { return std::ranges::count(design.detailedBones, bone) ? 2.0F : 1.0F; });
  Picture texture = PaintAtlas(half, design.textureSize,
                               [&](const auto& corners) { return PainterOf(design, corners); });
  // The texture now holds the colours, so the vertices turn white and keep just the paint's alpha.
  // Any earlier, and PaintAtlas would read white as piece and mark.
  shapes::Paint(half, [&](const Vertex& at) {
    return Color(Vec3(1), PainterOf(design, {at, at, at})(at).a);
  });
  return {std::make_shared<const Mesh>(
              Assemble(std::move(half), design.pairedTrim, design.singleTrim, skeleton)),
          std::make_shared<const Mesh>(std::move(remote)),
          std::make_shared<const Picture>(std::move(texture))};
}

}  // namespace

void Attach(Mesh& trim, Mesh part, SkinWeights weights, Color tint) {
  // Gives the part one skin entry for each vertex before it is appended, so that the two lists
  // stay in step.
  part.skin.assign(part.vertices.size(), weights);
  shapes::Append(trim, part, tint);
}

void Attach(Mesh& trim, Mesh part, int bone, Color tint) {
  Attach(trim, std::move(part), SkinWeights{glm::u8vec4(bone, 0, 0, 0)}, tint);
}

Figure::Figure(const std::string& key, const Skeleton& skeleton,
               std::function<FigureDesign()> design) {
  const Asset<BuiltFigure> built(key,
                                 [&skeleton, design] { return BuildFigure(design(), skeleton); });
  mesh = Asset<Mesh>(key, built, [](const BuiltFigure& figure) { return figure.mesh; });
  distantMesh = Asset<Mesh>(key + " far", built, [](const BuiltFigure& figure) {
    // The built mesh is shared and const, so the reduction needs a copy.
    Mesh simple = *figure.mesh;
    shapes::Reduce(simple, shapes::TriangleCount(simple) / 3);
    return simple;
  });
  remoteMesh =
      Asset<Mesh>(key + " remote", built, [](const BuiltFigure& figure) { return figure.remote; });
  texture = Asset<Picture>(key, built, [](const BuiltFigure& figure) { return figure.texture; });
}

SkinnedMeshRenderer& Figure::Dress(Object& model, std::vector<Ref<Object>> bones) const {
  auto& renderer = model.Add<SkinnedMeshRenderer>();
  renderer.mesh = mesh;
  // The full mesh serves up to 30 metres, a third of its triangles up to 85, and the remote mesh
  // beyond.
  renderer.levels = {{DistantFrom, distantMesh}, {RemoteFrom, remoteMesh}};
  renderer.material = {.texture = texture, .gloss = 0.2F};
  renderer.Bind(std::move(bones));
  return renderer;
}

}  // namespace fern::art
