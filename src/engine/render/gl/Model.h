#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Resources.h"

namespace fern::gl {

// A mesh renderer of either kind, as it stands in this frame. Its meshes reach the graphics card
// only when they are drawn.
struct Model {
  Model(const Material& material, const Asset<Mesh>& mesh, Resources& resources);
  Model(const MeshRenderer& renderer, Resources& resources);
  Model(const SkinnedMeshRenderer& renderer, Resources& resources);

  // The level for `distance`, or a coarser one where the triangles would look smaller than a few
  // pixels, when a metre there covers `pixelsPerMetre`. Null where it is too far away to show.
  const GpuMesh* MeshAt(float distance, float pixelsPerMetre, Resources& resources) const;

  const Material* material;
  int layer = 0;
  // The nearest level's, which the others stand in for.
  const Asset<Mesh>* mesh;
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
