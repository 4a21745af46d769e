/*
 * Takes a snapshot of the live mesh renderers and picks the level of detail that each should show.
 * The constructors keep pointers into the renderer and work out the extent from the cached bounds,
 * so they need no upload; MeshAt asks for a GpuMesh once a level is chosen. The renderers,
 * materials and mesh assets must outlive the models.
 */
#include "engine/render/gl/Model.h"

namespace fern::gl {
namespace {

// The least that a level's triangles may cover on average, each, of the disc round the model.
constexpr float PixelsPerTriangle = 2;

}  // namespace

Model::Model(const Material& material, const Asset<Mesh>& mesh, Resources& resources)
    : material(&material), mesh(&mesh), extent(resources.BoundsOf(mesh).extent) {}

Model::Model(const MeshRenderer& renderer, Resources& resources)
    : material(&renderer.material),
      layer(renderer.object.layer),
      mesh(&renderer.mesh),
      levels(renderer.levels),
      drawDistance(renderer.drawDistance),
      shadow(renderer.shadow),
      matrix(renderer.object.Matrix()),
      extent(resources.BoundsOf(renderer.mesh).extent.Transformed(matrix)) {}

Model::Model(const SkinnedMeshRenderer& renderer, Resources& resources)
    : material(&renderer.material),
      layer(renderer.object.layer),
      mesh(&renderer.mesh),
      levels(renderer.levels),
      shadow(renderer.shadow),
      matrix(renderer.object.Matrix()) {
  const MeshBounds& bounds = resources.BoundsOf(renderer.mesh);
  const size_t count = bounds.boneExtents.size();
  if (count > SkinnedMeshRenderer::MaxBones) throw std::length_error("too many bones");
  if (count == 0) extent = bounds.extent.Transformed(matrix);
  for (size_t i = 0; i < count; ++i) {
    const Mat4 skinning = renderer.bones.at(i)->Matrix() * renderer.inverseBindPoses.at(i);
    // With weights that sum to one, a vertex lies between the places its bones would give it, so
    // these boxes together hold the posed mesh.
    extent.Add(bounds.boneExtents[i].Transformed(skinning));
    // Indexing a glm matrix yields columns, hence the transpose. The fourth row is left out, being
    // 0, 0, 0, 1 for an affine matrix.
    const Mat4 rows = glm::transpose(skinning);
    boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
  }
}

const GpuMesh* Model::MeshAt(float distance, float pixelsPerMetre, Resources& resources) const {
  if (distance > drawDistance) return nullptr;
  const Asset<Mesh>* chosen = mesh;
  auto next = levels.begin();
  for (; next != levels.end() && distance >= next->from; ++next) chosen = &next->mesh;
  // An empty level reached by distance hides the model from there on.
  if (!*chosen) return nullptr;
  // Finer triangles than that only cost time: the picture cannot show them.
  const float radius = Length(extent.Half()) * pixelsPerMetre;
  const float pixels = Pi * radius * radius;
  // Goes on from the level that distance chose, and stops before an empty one, so this step never
  // hides a model. A radius of 10 pixels covers about 314: a mesh of 200 triangles would need 400
  // and gives way to the next, one of 100 needs 200 and stays.
  for (; next != levels.end() && next->mesh; ++next) {
    if (pixels >= PixelsPerTriangle * static_cast<float>(resources.BoundsOf(*chosen).triangles)) {
      break;
    }
    chosen = &next->mesh;
  }
  return &resources.Get(*chosen);
}

std::vector<Model> GatherModels(Resources& resources) {
  std::vector<Model> models;
  const auto add = [&](const auto& renderer) {
    if (renderer.mesh) models.emplace_back(renderer, resources);
  };
  ForEachLive<MeshRenderer>(add);
  ForEachLive<SkinnedMeshRenderer>(add);
  return models;
}

}  // namespace fern::gl
