/*
 * Ties the scene to the current Crowd: a NavSurface sets the mesh when enabled and clears it when
 * disabled, and FindPath searches that same mesh without needing an agent.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/PathFinder.h"

namespace fern {

void NavSurface::OnEnable() { Crowd::Get().SetMesh(*mesh); }

void NavSurface::OnDisable() { Crowd::Get().ClearMesh(); }

namespace navigation {

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
  const PathFinder* finder = Crowd::Get().Finder();
  const auto start = finder ? finder->Nearest(from) : std::nullopt;
  if (!start) return {};
  const PathFinder::Route route = finder->Plan(*start, to);
  return finder->Corners(start->point, route.polygons, route.end);
}

}  // namespace navigation
}  // namespace fern
