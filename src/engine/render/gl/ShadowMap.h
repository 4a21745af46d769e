#pragma once

#include "engine/render/gl/MeshPass.h"

namespace fern::gl {

// The sun's view of the scene. Scenery is drawn once and a copy kept; each frame the patches that
// moving things covered are restored from the copy and they are drawn anew. So a pixel needs only
// one look-up, and a frame pays only for what moves.
class ShadowMap {
 public:
  // Moving things cast shadows if they are near the viewer and on its layers.
  void Update(std::span<const Model> models, const View& viewer, MeshPass& pass,
              Resources& resources);
  void Apply(View& view) const;
  void Bind() const;

 private:
  struct Layer {
    Layer();

    TextureName depth;
    Framebuffer framebuffer;
  };

  void Aim(const Atmosphere& air);
  void DrawScenery(std::span<const Model> models, MeshPass& pass);
  void DrawMovers(std::span<const Model> models, const View& viewer, MeshPass& pass,
                  Resources& resources);
  glm::ivec4 PatchOf(const Extent& extent) const;

  Layer scenery;
  Layer current;
  View sun;
  size_t sceneryHash = 0;
  // Left, bottom, right and top, in texels.
  std::vector<glm::ivec4> patches;
};

}  // namespace fern::gl
