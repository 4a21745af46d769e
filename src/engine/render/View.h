#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"

namespace fern {

// Everything about one picture of the scene but the things in it.
struct View {
  static constexpr size_t MostLamps = 2;

  Mat4 viewProjection;
  Vec3 eye;
  Quat rotation;
  glm::ivec2 size;
  LayerMask layers = AllLayers;
  // What a metre counts for when a level of detail is chosen: less through a scope.
  float distanceScale = 1;
  Atmosphere air;
  std::vector<const Light*> lamps;
  // From the world into the shadow map's unit cube; the default puts everything in the sun.
  Mat4 toShadow{0};
  // The side of one of its texels, in metres.
  float shadowTexel = 0;
  float time = 0;

  static View Of(const Camera& camera);

  // Across the line of sight, at that distance from the eye.
  float PixelsPerMetreAt(float distance) const;
  bool Sees(int layer) const { return layers & LayerBit(layer); }
};

}  // namespace fern
