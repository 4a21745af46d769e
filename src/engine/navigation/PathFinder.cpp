/*
 * Answers path queries on one baked mesh. Nearest ties a point to a polygon, Plan links two such
 * spots by a chain of polygons, and Corners pulls that chain taut and lays it on the ground.
 */
#include "engine/navigation/PathFinder.h"

#include "engine/navigation/GroundHeights.h"

namespace fern {

PathFinder::PathFinder(NavMesh baked) : mesh(std::move(baked)) {
  constexpr int MostNodes = 4096;
  // The query keeps a bare pointer to the polygons, which the mesh member keeps alive.
  query.init(mesh.polygons.get(), MostNodes);
}

// The search widens step by step, since it costs by the polygons in its box.
std::optional<PathFinder::Spot> PathFinder::Nearest(Vec3 point) const {
  for (const float reach : {3, 9, 27, 81, 243, 1000}) {
    const Vec3 box(reach);
    Spot spot;
    query.findNearestPoly(&point.x, &box.x, &filter, &spot.polygon, &spot.point.x);
    // The box's corners lie beyond its reach, so a hit 4 m away in the 3 m box may not be the
    // nearest and is left to the next box.
    if (spot.polygon && Distance(OnGround(spot.point), point) <= reach) return spot;
  }
  return {};
}

PathFinder::Route PathFinder::Plan(Spot from, Vec3 to) const {
  const Spot goal = Nearest(to).value_or(from);
  // Filled with the start, so that a failed search still yields one valid polygon.
  Route route{std::vector<dtPolyRef>(LongestPath, from.polygon), from.point};
  int count = 0;
  query.findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x, &filter,
                 route.polygons.data(), &count, LongestPath);
  route.polygons.resize(std::max(count, 1));
  // When the goal is cut off, the last polygon is not the goal's, so the end is drawn back onto
  // it.
  query.closestPointOnPoly(route.polygons.back(), &goal.point.x, &route.end.x, nullptr);
  return route;
}

std::vector<Vec3> PathFinder::Corners(Vec3 from, std::span<const dtPolyRef> polygons,
                                      Vec3 end) const {
  std::vector<Vec3> corners(2 * polygons.size() + 2);
  int count = 0;
  query.findStraightPath(&from.x, &end.x, polygons.data(), static_cast<int>(polygons.size()),
                         &corners.front().x, nullptr, nullptr, &count,
                         static_cast<int>(corners.size()));
  corners.resize(count);
  for (Vec3& corner : corners) corner = OnGround(corner);
  return corners;
}

Vec3 PathFinder::OnGround(Vec3 point) const { return mesh.ground->Settle(point); }

}  // namespace fern
