#pragma once

#include "engine/render/Sprites.h"
#include "engine/render/gl/ShadowMap.h"

namespace fern::gl {

// Draws one view: solid things front to back, the sky in what is left, then all that blends, back
// to front, flat paintings that hide what is behind them first.
class ScenePass {
 public:
  struct Content {
    std::span<const Model> models;
    std::span<const Sprites> sprites;
    Camera::Clear clear = Camera::Clear::Color;
    Color background;
  };

  explicit ScenePass(Resources& resources);

  void CastShadows(std::span<const Model> models, const View& viewer);
  // Returns the number of triangles.
  int Draw(GLuint framebuffer, const View& view, const Content& content);

  ShadowMap shadows;

 private:
  // A mesh or a batch of sprites that has passed culling.
  struct Visible {
    float distance;
    const Model* model = nullptr;
    const GpuMesh* mesh = nullptr;
    const Sprites* sprites = nullptr;
  };

  std::vector<Visible> Cull(std::span<const Model> models, const View& view);
  int Draw(const Visible& thing, const View& view);
  void DrawSky(const View& view);
  // Returns the number of triangles.
  int DrawSprites(const Sprites& sprites, const View& view);

  Resources& resources;
  MeshPass meshes{resources};
  Program sky;
  Program sprite;
  GpuMesh dome;
  // By the number of a sprite's sides.
  std::map<uint32_t, std::vector<uint32_t>> fans;
};

}  // namespace fern::gl
