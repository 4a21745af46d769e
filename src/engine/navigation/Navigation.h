#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace fern {

// Makes a mesh the scene's, for as long as it is enabled.
class NavSurface : public Component {
 public:
  explicit NavSurface(Asset<NavMesh> mesh) : mesh(std::move(mesh)) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  Asset<NavMesh> mesh;
};

namespace navigation {

// The corners of the shortest walk on the true ground, with both ends; none without a mesh. When
// `to` is cut off, it ends as near as it can.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

}  // namespace navigation
}  // namespace fern
