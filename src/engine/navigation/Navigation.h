#pragma once

#include <optional>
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

// Questions to the scene's mesh. Without one there is no answer.
namespace navigation {

// On the true ground, no farther than `range` from `point`.
std::optional<Vec3> NearestPoint(Vec3 point, float range = 1000);
// The corners of the shortest walk, with both ends. When `to` is cut off, it ends as near as it
// can.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

}  // namespace navigation
}  // namespace fern
