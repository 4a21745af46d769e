/*
 * Turns a place into the pieces that draw it. The place fills a Planting with props, and the
 * models of each species used are made beside them. A grid of square chunks then merges the props,
 * trees apart from undergrowth and stone apart from leaves. Each chunk makes one mesh per range
 * from the same Planting asset and becomes a Piece with its material and switching distances.
 */
#include "content/art/places/Scenery.h"

#include <map>

#include "content/art/places/Ground.h"
#include "content/art/places/LeafSheet.h"

namespace fern::places {
namespace {

constexpr std::array Ranges{Range::Near, Range::Middle, Range::Far};

// Props are merged into square chunks, which are culled and simplified as a whole.
struct Storey {
  const char* name;
  bool undergrowth;
  float chunkSize;
  // Where the middle and the far models take over.
  float middle;
  float far;
  float drawDistance;
  Shadow shadow;
};

constexpr Storey Trees{"trees", false, 35, 20, 58, 1000, Shadow::Static};
constexpr Storey Undergrowth{"undergrowth", true, 14, 10, 24, 56, Shadow::None};

// Everything that stands in a place, and the models of it.
struct Planting {
  static constexpr bool PresentationOnly = true;

  Land land;
  // Each species' variants at the near range, then at the middle and the far.
  std::map<const Species*, std::vector<Model>> models;
};

Planting Plant(const Place& place, const Land& solidLand) {
  Planting planting{solidLand, {}};
  place.Plant(planting.land);
  planting.land.props.shrink_to_fit();
  // All keys go in before the parallel loop, so the map itself stays fixed while each worker fills
  // only the vector at its own index.
  for (const Prop& prop : planting.land.props) planting.models.try_emplace(prop.species);
  assets::ParallelFor(static_cast<int>(planting.models.size()), [&](int index) {
    auto& [species, models] = *std::next(planting.models.begin(), index);
    const auto variants = static_cast<size_t>(species->variants);
    // Variants are laid out range after range with the same seeds: with 4 variants, i = 6 is seed
    // 3 at the middle range, the same shape as i = 2 near.
    for (size_t i = 0; i < variants * Ranges.size(); ++i)
      models.push_back(species->make(Rng(1 + i % variants), Ranges[i / variants]));
  });
  return planting;
}

struct Chunk {
  const Storey* storey;
  glm::ivec2 cell;
  Mesh Model::*part;

  bool Holds(const Prop& prop) const {
    // Rounds down, not towards zero: with chunks of 35, x = -10 falls in cell -1 and x = 10 in
    // cell 0.
    return prop.species->undergrowth == storey->undergrowth &&
           glm::ivec2(glm::floor(OnMap(prop.position) / storey->chunkSize)) == cell;
  }
};

Mesh Merge(const Planting& planting, const Chunk& chunk, Range range) {
  Mesh mesh;
  const std::vector<Prop>& props = planting.land.props;
  for (size_t i = 0; i < props.size(); ++i) {
    const Prop& prop = props[i];
    if (!chunk.Holds(prop)) continue;
    const auto variants = static_cast<size_t>(prop.species->variants);
    // Picks by the prop's index in the whole list, so its stone, its leaves and its ranges are all
    // of one variant. Reordering the props reshapes them.
    const Model& model =
        planting.models.at(prop.species)[static_cast<size_t>(range) * variants + i % variants];
    const Mesh& part = model.*chunk.part;
    if (part.indices.empty()) continue;
    // The copy points into planting.models, whose vectors must not change while this mesh is in
    // use.
    mesh.copies.push_back({&part, prop.position, prop.yaw, prop.scale, prop.tint * 255.0F});
  }
  mesh.copies.shrink_to_fit();
  return mesh;
}

Piece ChunkPiece(const Place& place, const Asset<Planting>& planting, const Chunk& chunk) {
  const bool leaves = chunk.part == &Model::leaves;
  const Storey& storey = *chunk.storey;
  const auto mesh = [&](Range range) {
    return Asset<Mesh>(fmt::format("{}/{}/{},{}/{}/{}", place.name, storey.name, chunk.cell.x,
                                   chunk.cell.y, leaves, static_cast<int>(range)),
                       [planting, chunk, range] { return Merge(*planting, chunk, range); });
  };
  return {mesh(Range::Near),
          leaves ? LeafMaterial() : StoneMaterial(),
          storey.shadow,
          {{storey.middle, mesh(Range::Middle)}, {storey.far, mesh(Range::Far)}},
          storey.drawDistance};
}

void AddChunks(std::vector<Piece>& pieces, const Place& place, const Asset<Planting>& planting,
               const Storey& storey, float reach) {
  const int count = static_cast<int>(std::ceil(reach / storey.chunkSize));
  for (int z = -count; z < count; ++z) {
    for (int x = -count; x < count; ++x) {
      // Drops cells outside the circle of `reach`; 0.7 is about half a cell's diagonal. For a
      // reach of 80 and chunks of 35, cell (2, 2) is 99 away and goes, while (2, 0) is 65 away and
      // stays.
      if ((glm::length(Vec2(x, z) + 0.5F) - 0.7F) * storey.chunkSize > reach) continue;
      for (Mesh Model::*part : {&Model::solid, &Model::leaves}) {
        pieces.push_back(ChunkPiece(place, planting, {&storey, {x, z}, part}));
      }
    }
  }
}

}  // namespace

Material StoneMaterial() { return {.detail = Detail::Rock, .detailSize = 0.38F}; }

void Piece::AddTo(Object& object) const {
  auto& renderer = object.Add<MeshRenderer>(mesh, material, shadow);
  renderer.levels = levels;
  renderer.drawDistance = drawDistance;
}

std::vector<Piece> Scenery(const Place& place) {
  // The maker holds `place` by reference, so the place must outlive it.
  const Asset<Planting> planting(
      place.name + "/planting", [&place, land = place.SolidLand()] { return Plant(place, *land); });
  std::vector<Piece> pieces = GroundPieces(place);
  AddChunks(pieces, place, planting, Trees, place.extent);
  AddChunks(pieces, place, planting, Undergrowth, place.UndergrowthReach());
  return pieces;
}

}  // namespace fern::places
