#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>

#include "engine/navigation/NavMesh.h"

namespace fern {

// Searches one mesh. For this folder's sources only.
class PathFinder {
 public:
  static constexpr int LongestPath = 255;

  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
  };
  struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
  };

  explicit PathFinder(NavMesh mesh);

  std::optional<Spot> Nearest(Vec3 point) const;
  // Ends as near to `to` as it can get.
  Route Plan(Spot from, Vec3 to) const;
  // With both ends, on the ground.
  std::vector<Vec3> Corners(Vec3 from, std::span<const dtPolyRef> polygons, Vec3 end) const;
  Vec3 OnGround(Vec3 point) const;

  const NavMesh mesh;

 private:
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

}  // namespace fern
