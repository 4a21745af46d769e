/*
 * Works out on the CPU where a skinned mesh's vertices lie in the current pose, blending four
 * bones for each.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace fern {

// Where the skin's vertices are now.
inline std::vector<Vec3> SkinOf(const SkinnedMeshRenderer& renderer) {
  std::vector<Vec3> points;
  for (const SkinWeights& skin : renderer.mesh->skin) {
    // The number of points so far doubles as the vertex index.
    const Vec4 rest(renderer.mesh->vertices[points.size()].position, 1);
    Vec4 sum(0);
    for (int i = 0; i < 4; ++i) {
      const int bone = skin.bones[i];
      sum += renderer.bones[bone]->Matrix() * (renderer.inverseBindPoses[bone] * rest) *
             skin.weights[i];
    }
    points.emplace_back(sum);
  }
  return points;
}

}  // namespace fern
