#pragma once

#include "content/art/places/Place.h"
#include "engine/render/Renderer.h"

namespace fern::places {

// The settings of one renderer.
struct Piece {
  Asset<Mesh> mesh;
  Material material;
  Shadow shadow = Shadow::None;
  std::vector<MeshRenderer::Level> levels;
  float drawDistance = std::numeric_limits<float>::infinity();

  void AddTo(Object& object) const;
};

// A place's ground, its distant landscape and its props. Asking declares their assets.
std::vector<Piece> Scenery(const Place& place);

// For rock, bark and timber.
Material StoneMaterial();

}  // namespace fern::places
