/*
 * Bakes ground and obstacles into a Detour mesh of a single tile. The Bakery's constructor runs
 * steps that build on each other: triangles become voxels, obstacles and margins are cut out of
 * the open space, and the rest is traced into polygons. Finish packs these for Detour, and Bake
 * pairs the result with the exact ground. A step that reports failure ends the bake with an
 * exception from Check.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <stdexcept>

#include "engine/navigation/GroundHeights.h"

namespace fern {
namespace {

constexpr float CellHeight = 0.2F;
// In cells: 2 m of headroom.
constexpr int Headroom = 10;
// Square metres below which a patch that is cut off from the rest is dropped.
constexpr float SmallestIsland = 40;
constexpr float LongestEdge = 16;
constexpr float ObstacleReach = 6;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool done) {
  if (!done) throw std::runtime_error("the navigation mesh could not be baked");
}

// Recast's steps, from triangles over voxels and regions to polygons.
class Bakery {
 public:
  Bakery(const NavSource& source, const GroundHeights& ground) : source(source) {
    // Flat ground has a box without height, so the box is widened up and down.
    Voxelize(ground.low - axis::Up, ground.high + axis::Up);
    CutOutObstacles();
    TracePolygons();
  }

  std::shared_ptr<dtNavMesh> Finish() {
    dtNavMeshCreateParams params = Description();
    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses a mesh without polygons, so this is where ground with nothing walkable on it
    // throws.
    Check(dtCreateNavMeshData(&params, &data, &size));
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // The flag hands the data over to the mesh, which frees it along with itself.
    Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
  }

 private:
  // Rounds up, so that a margin is never narrower than asked: at 0.5 m a cell, 1.2 m takes 3
  // cells.
  int Cells(float length) const { return static_cast<int>(std::ceil(length / source.cellSize)); }
  // In cells: what the steepest slope rises from one cell to the next, with room for rounding.
  int Climb() const {
    const float rise = source.cellSize * std::tan(glm::radians(source.steepestSlope));
    // With cells of 0.5 m and a slope of 40 degrees the rise is 0.42 m. Half as much again makes
    // 3.1 cells of height, cut to 3, and one more gives 4, or 0.8 m.
    return static_cast<int>(1.5F * rise / CellHeight) + 1;
  }

  void Voxelize(Vec3 low, Vec3 high) {
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, Cells(high.x - low.x), Cells(high.z - low.z),
                              &low.x, &high.x, source.cellSize, CellHeight));
    const float* vertices = &source.ground.vertices.front().x;
    const int vertexCount = static_cast<int>(source.ground.vertices.size());
    // Recast takes signed indices, hence the copy.
    const std::vector<int> indices(source.ground.indices.begin(), source.ground.indices.end());
    const int count = static_cast<int>(indices.size() / 3);
    // Starts as zeros, which is RC_NULL_AREA. Recast marks only the triangles that are flat
    // enough, so steep ones stay unwalkable but still count as solid.
    std::vector<unsigned char> areas(count);
    rcMarkWalkableTriangles(&context, source.steepestSlope, vertices, vertexCount, indices.data(),
                            count, areas.data());
    Check(rcRasterizeTriangles(&context, vertices, vertexCount, indices.data(), areas.data(), count,
                               *solid, Climb()));
    Check(rcBuildCompactHeightfield(&context, Headroom, Climb(), *solid, *open));
  }

  void CutOutObstacles() {
    for (const NavObstacle& obstacle : source.obstacles) {
      // The cylinder reaches from 6 m below the foot to 6 m above it, so it still meets the ground
      // where that slopes away or the foot is a little off.
      const Vec3 foot = obstacle.position - axis::Up * ObstacleReach;
      // A thin trunk must still cover the middle of some cell.
      const float radius = std::max(obstacle.radius, source.cellSize * 0.75F);
      rcMarkCylinderArea(&context, &foot.x, radius, 2 * ObstacleReach, RC_NULL_AREA, *open);
    }
    // Comes after the obstacles, so that the margin is kept from them as well as from the edges of
    // the ground.
    Check(rcErodeWalkableArea(&context, Cells(source.agentRadius), *open));
  }

  void TracePolygons() {
    // Divides by the cell size twice, here and in Cells, to turn an area into a count: 40 square
    // metres are 160 cells of 0.5 m by 0.5 m. Regions under four times that are merged into a
    // neighbour where possible.
    const int island = Cells(SmallestIsland / source.cellSize);
    Check(rcBuildDistanceField(&context, *open));
    Check(rcBuildRegions(&context, *open, 0, island, 4 * island));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *open, 1.3F, Cells(LongestEdge), *contours));
    // Detour accepts no more corners to a polygon than this.
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    Check(rcBuildPolyMeshDetail(&context, *polygons, *open, 4, 0.5F, *detail));
    // Detour's default filter passes any polygon that has a flag.
    std::fill_n(polygons->flags, polygons->npolys, 1);
  }

  // The result points into polygons and detail, so it is good only while the Bakery lives. Lengths
  // are in metres here, not in cells as Recast had them.
  dtNavMeshCreateParams Description() const {
    dtNavMeshCreateParams params{.verts = polygons->verts,
                                 .vertCount = polygons->nverts,
                                 .polys = polygons->polys,
                                 .polyFlags = polygons->flags,
                                 .polyAreas = polygons->areas,
                                 .polyCount = polygons->npolys,
                                 .nvp = polygons->nvp,
                                 .detailMeshes = detail->meshes,
                                 .detailVerts = detail->verts,
                                 .detailVertsCount = detail->nverts,
                                 .detailTris = detail->tris,
                                 .detailTriCount = detail->ntris,
                                 .walkableHeight = Headroom * CellHeight,
                                 .walkableRadius = source.agentRadius,
                                 .walkableClimb = static_cast<float>(Climb()) * CellHeight,
                                 .cs = source.cellSize,
                                 .ch = CellHeight,
                                 .buildBvTree = true};
    std::copy_n(polygons->bmin, 3, params.bmin);
    std::copy_n(polygons->bmax, 3, params.bmax);
    return params;
  }

  // Not a copy: the source must outlive the Bakery, which lasts only for the one expression in
  // Bake.
  const NavSource& source;
  rcContext context{false};
  Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

NavMesh NavMesh::Bake(const NavSource& source) {
  // Without triangles the bounds would stay inside out, and Voxelize would ask for the first of no
  // vertices.
  Check(!source.ground.indices.empty());
  auto ground = std::make_shared<const GroundHeights>(source.ground);
  return {Bakery(source, *ground).Finish(), ground};
}

}  // namespace fern
