/*
 * Records the bones' resting pose for skinning and keeps a trail's recent points, newest first.
 */
#include "engine/render/Renderer.h"

namespace fern {

void SkinnedMeshRenderer::Bind(std::vector<Ref<Object>> restingBones) {
  bones = std::move(restingBones);
  inverseBindPoses.clear();
  for (const Ref<Object>& bone : bones) {
    // At rest the bone's matrix cancels out, leaving the mesh where the object stands.
    inverseBindPoses.push_back(glm::inverse(bone->Matrix()) * object.Matrix());
  }
}

void TrailRenderer::OnEnable() {
  points.clear();
  times.clear();
}

void TrailRenderer::OnLateFrame() {
  if (time::Delta() <= 0) return;
  points.insert(points.begin(), object.Position());
  times.insert(times.begin(), time::Now());
  while (time::Now() - times.back() > lifetime) times.pop_back();
  points.resize(times.size());
}

}  // namespace fern
