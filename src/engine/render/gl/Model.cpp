#include "engine/render/gl/Model.h"

namespace fern::gl {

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
    extent.Add(bounds.boneExtents[i].Transformed(skinning));
    const Mat4 rows = glm::transpose(skinning);
    boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
  }
}

const GpuMesh* Model::MeshAt(float distance, Resources& resources) const {
  if (distance > drawDistance) return nullptr;
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    if (distance >= level->from) return level->mesh ? &resources.Get(level->mesh) : nullptr;
  }
  return &resources.Get(*mesh);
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
