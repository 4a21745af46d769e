#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Surface.h"

class dtNavMesh;

namespace fern {

// An upright cylinder that nothing walks through, such as a trunk or a rock.
struct NavObstacle {
  // The middle of its foot.
  Vec3 position;
  float radius = 0.5F;
};

// What a navigation mesh is baked from, in world space.
struct NavSource {
  Surface ground;
  std::vector<NavObstacle> obstacles;
  // How far paths keep from obstacles and edges.
  float agentRadius = 1;
  float steepestSlope = 40;
  float cellSize = 0.5F;
};

// Where agents can walk. Bake it in an asset's maker, and hand that to a NavSurface:
//
//   Asset<NavMesh>("jungle/paths", [] { return NavMesh::Bake(JungleSource()); })
struct NavMesh {
  // Throws when nothing is walkable.
  static NavMesh Bake(const NavSource& source);

  std::shared_ptr<dtNavMesh> polygons;
  // The ground as it was given, since the polygons only roughly follow it.
  std::shared_ptr<const class GroundHeights> ground;
};

}  // namespace fern
