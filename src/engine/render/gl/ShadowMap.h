#pragma once

#include "engine/render/gl/MeshPass.h"

namespace fern::gl {

// The sun's view of the scene. Scenery is drawn once. The patches that moving things are about to
// cover are put aside first, and put back in the next frame. So a pixel needs only one look-up, and
// a frame pays only for what moves.
class ShadowMap {
 public:
  ShadowMap();

  // Moving things cast shadows if they are near the viewer and on its layers.
  void Update(std::span<const Model> models, const View& viewer, MeshPass& pass,
              Resources& resources);
  void Apply(View& view) const;
  void Bind() const;
  // Whether what is drawn next reads one texel, rather than mixing four.
  void ReadCoarsely(bool on) const;

 private:
  struct Layer {
    explicit Layer(int side);

    TextureName depth;
    Framebuffer framebuffer;
  };

  // Both are left, bottom, right and top, in texels.
  struct Patch {
    glm::ivec4 inMap;
    glm::ivec4 inStore;
  };

  static constexpr int Side = 3072;
  static constexpr int StoreSide = 1024;

  void Aim(const Atmosphere& air);
  void DrawScenery(std::span<const Model> models, MeshPass& pass, Resources& resources);
  void DrawMovers(std::span<const Model> models, const View& viewer, MeshPass& pass,
                  Resources& resources);
  glm::ivec4 PatchOf(const Extent& extent) const;
  // False if there is no room left for it.
  bool PutAside(glm::ivec4 area);

  Layer map{Side};
  Layer store{StoreSide};
  Sampler coarse;
  View sun;
  size_t sceneryHash = 0;
  std::vector<Patch> patches;
};

}  // namespace fern::gl
