#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Resources.h"

namespace fern::gl {

// A mesh renderer of either kind, as it stands in this frame.
struct Model {
  Model(const Material& material, const GpuMesh& mesh) : material(&material), mesh(&mesh) {}
  Model(const MeshRenderer& renderer, Resources& resources);
  Model(const SkinnedMeshRenderer& renderer, Resources& resources);

  // Null where it is too far away to show.
  const GpuMesh* MeshAt(float distance, Resources& resources) const;

  const Material* material;
  int layer = 0;
  const GpuMesh* mesh;
  std::span<const MeshRenderer::Level> levels;
  float drawDistance = std::numeric_limits<float>::infinity();
  Shadow shadow = Shadow::None;
  Mat4 matrix{1};
  // Three rows of a matrix for each bone; they stand in for `matrix`.
  std::vector<Vec4> boneRows;
  Extent extent;
};

// Every live one.
std::vector<Model> GatherModels(Resources& resources);

}  // namespace fern::gl
