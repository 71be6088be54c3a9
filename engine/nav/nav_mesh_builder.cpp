/*
 * Turns level triangles into a Detour mesh in stages that each feed the next. Build checks the
 * options, derives cell counts from them, has BuildPolygons reduce the voxelised triangles to
 * walkable polygons, then flags those polygons and packs them into one Detour tile. A failure at
 * any stage comes back as error text, while a level with nothing to walk on comes back as a null
 * mesh with empty text, so callers must test the error and not the pointer. The Recast objects are
 * held by owning pointers, so an early return frees them.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <fmt/format.h>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr unsigned short kWalkableFlag = 1;
// At the default 0.15 m cells this allows a level of about 614 m a side.
constexpr int kMaxGridCells = 4096;  // per side of the voxel grid
// Detour refuses polygon data with more than six vertices per polygon, so raising this makes
// dtCreateNavMeshData fail.
constexpr int kMaxVerticesPerPolygon = 6;

// Ties a Recast type to its own free function, since these objects come from Recast's allocator
// and must not go to `delete`.
template <typename T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* value) const { Free(value); }
};
template <typename T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Empty text means the value is fine. NaN and infinity are refused along with zero and negative
// numbers.
std::string CheckPositive(const char* name, float value) {
  if (std::isfinite(value) && value > 0) return {};
  return fmt::format("NavMeshBuildOptions.{} must be a positive number, not {}", name, value);
}

// Recast wants the walker in whole cells, so each size is rounded to the strict side: height and
// radius up, climb down. The defaults give 10 cells of height, 3 of climb and 2 of radius; a climb
// of 0.35 would still give 3.
rcConfig ConfigFor(const NavMeshBuildOptions& options, const NavGeometry& geometry) {
  rcConfig config{};
  config.cs = options.cellSize;
  config.ch = options.cellHeight;
  config.walkableSlopeAngle = options.agentMaxSlope;
  config.walkableHeight = static_cast<int>(std::ceil(options.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(options.agentMaxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(options.agentRadius / config.cs));
  // Twelve metres expressed in cells, 80 at the default cell size; longer border edges are split.
  config.maxEdgeLen = static_cast<int>(12 / config.cs);
  config.maxSimplificationError = 1.3f;
  config.minRegionArea = 8 * 8;  // cells; smaller islands are dropped
  // Regions below 400 cells, 9 m² at the default cell size, are merged into a neighbour where
  // possible.
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = kMaxVerticesPerPolygon;
  // Height is sampled every six cells, 0.9 m by default, and the detail surface may stray one cell
  // height from the voxels.
  config.detailSampleDist = config.cs * 6;
  config.detailSampleMaxError = config.ch;
  // Reads the first vertex without a check, so the geometry must not be empty here. The grid's
  // width runs along x and its height along z.
  rcCalcBounds(geometry.vertices().data(), geometry.vertexCount(), config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

// Floors inside a solid, below its top face, are the hollow Recast sees inside closed surfaces.
void ClearInsideSolids(rcContext& context, const rcConfig& config, const NavGeometry& geometry,
                       rcCompactHeightfield& compact) {
  std::vector<float> footprint;
  for (const NavGeometry::Solid& solid : geometry.solids()) {
    footprint.clear();
    // A footprint point's y is the world's z. Recast expects x, y, z triples but takes the height
    // range from separate arguments.
    for (const Vector2& point : solid.footprint)
      footprint.insert(footprint.end(), {point.x, solid.bottom, point.y});
    // The range ends one cell below the top so that the top face stays walkable: with 0.1 m cells,
    // a solid from 0 to 2 m loses its floors up to 1.9 m.
    rcMarkConvexPolyArea(&context, footprint.data(), static_cast<int>(solid.footprint.size()),
                         solid.bottom, solid.top - config.ch, RC_NULL_AREA, compact);
  }
}

// The walkable surface as Recast polygons, or null when there is none.
NavMeshBuilder::Result BuildPolygons(rcContext& context, const rcConfig& config,
                                     const NavGeometry& geometry, PolyMesh& polygons,
                                     PolyMeshDetail& detail) {
  auto fail = [](const char* step) {
    return NavMeshBuilder::Result{nullptr, fmt::format("navigation mesh build failed at {}", step)};
  };
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                     config.bmax, config.cs, config.ch))
    return fail("the heightfield");
  // Zero is Recast's unwalkable area. The marking step only raises triangles whose normal points
  // up steeply enough, y above 0.707 for a 45 degree limit, so winding matters and faces that look
  // down stay unwalkable.
  std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), 0);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices().data(),
                          geometry.vertexCount(), geometry.triangles().data(),
                          geometry.triangleCount(), areas.data());
  // Unwalkable triangles are rasterised too, because walls and ceilings must still block the space
  // they fill.
  if (!rcRasterizeTriangles(&context, geometry.vertices().data(), geometry.vertexCount(),
                            geometry.triangles().data(), areas.data(), geometry.triangleCount(),
                            *solid, config.walkableClimb))
    return fail("rasterisation");
  // The order matters: this pass makes low obstacles such as kerbs walkable again and would undo
  // the ledge pass if run after it. The last pass removes floors with too little headroom for the
  // agent.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                             *solid, *compact))
    return fail("the compact heightfield");
  // The compact form holds all that later steps read, so the large voxel grid is released before
  // they allocate.
  solid.reset();
  // Must come before erosion and region building, so that the hollows are already unwalkable when
  // borders are measured and regions grown.
  ClearInsideSolids(context, config, geometry, *compact);
  // Pulls the walkable area back from walls and drops by the agent's radius, so that a path can
  // treat the agent as a point.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
    return fail("erosion by the agent radius");
  // Regions are grown from the distance field, so it has to be built first.
  if (!rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
    return fail("the regions");
  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                    config.maxEdgeLen, *contours))
    return fail("the contours");
  polygons.reset(rcAllocPolyMesh());
  if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
    return fail("the polygons");
  detail.reset(rcAllocPolyMeshDetail());
  // Samples heights from the compact heightfield, which therefore has to live until this point.
  if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                        config.detailSampleMaxError, *detail))
    return fail("the height detail");
  // Success is the empty error; the null mesh in this result means nothing, as the output is in
  // `polygons` and `detail`.
  return {};
}

}  // namespace

// Reports the first bad value it meets. ConfigFor divides by the cell sizes, so Build must not get
// there with a zero.
std::string NavMeshBuilder::Validate(const NavMeshBuildOptions& options) {
  for (const auto& [name, value] :
       {std::pair{"agentRadius", options.agentRadius},
        std::pair{"agentHeight", options.agentHeight}, std::pair{"cellSize", options.cellSize},
        std::pair{"cellHeight", options.cellHeight},
        std::pair{"pathSearchExtents.x", options.pathSearchExtents.x},
        std::pair{"pathSearchExtents.y", options.pathSearchExtents.y},
        std::pair{"pathSearchExtents.z", options.pathSearchExtents.z}}) {
    if (std::string error = CheckPositive(name, value); !error.empty()) return error;
  }
  if (!std::isfinite(options.agentMaxClimb) || options.agentMaxClimb < 0)
    return fmt::format("NavMeshBuildOptions.agentMaxClimb must be zero or more, not {}",
                       options.agentMaxClimb);
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
  if (!(options.agentMaxSlope >= 0 && options.agentMaxSlope < 90))
    return fmt::format("NavMeshBuildOptions.agentMaxSlope must be in [0, 90) degrees, not {}",
                       options.agentMaxSlope);
  return {};
}

NavMeshBuilder::Result NavMeshBuilder::Build(const NavGeometry& geometry,
                                             const NavMeshBuildOptions& options) {
  if (std::string error = Validate(options); !error.empty()) return {nullptr, std::move(error)};
  if (geometry.empty()) return {};
  const rcConfig config = ConfigFor(options, geometry);
  // Checked before the grid is allocated. A 1000 m level at 0.15 m cells needs 6667 cells a side
  // and is refused.
  if (config.width > kMaxGridCells || config.height > kMaxGridCells)
    return {nullptr, fmt::format("navigation mesh build refused: the level needs a {} × {} grid "
                                 "of {} m cells, more than {} a side; use larger cells",
                                 config.width, config.height, config.cs, kMaxGridCells)};

  // False switches off Recast's logging and timers.
  rcContext context(false);
  PolyMesh polygons;
  PolyMeshDetail detail;
  if (Result failed = BuildPolygons(context, config, geometry, polygons, detail);
      !failed.error.empty())
    return failed;
  // Triangles can exist and still leave no floor, for example when all are too steep; that is an
  // empty mesh, not an error.
  if (polygons->npolys == 0) return {};
  // Detour's default query filter only passes polygons with a flag set.
  for (int i = 0; i < polygons->npolys; ++i)
    polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  // Only borrows the Recast arrays: dtCreateNavMeshData copies them into its own buffer, so they
  // may be freed when Build returns.
  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the walker's sizes in world units, unlike the cell counts in the Recast config.
  params.walkableHeight = options.agentHeight;
  params.walkableRadius = options.agentRadius;
  params.walkableClimb = options.agentMaxClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  // Polygon vertices are stored as cell coordinates from `bmin`; these two sizes scale them back
  // to the world.
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  // Detour's 16-bit indices limit the vertex count, which is why the message reports the counts.
  if (!dtCreateNavMeshData(&params, &data, &dataSize))
    return {nullptr, fmt::format("Detour refused the navigation mesh data ({} polygons, {} "
                                 "vertices)",
                                 polygons->npolys, polygons->nverts)};
  dtNavMesh* mesh = dtAllocNavMesh();
  if (mesh == nullptr || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    // DT_TILE_FREE_DATA hands the buffer to the mesh only when init succeeds, so after a failure
    // it is still ours to free. dtFreeNavMesh accepts the null of a failed allocation.
    dtFree(data);
    dtFreeNavMesh(mesh);
    return {nullptr, "Detour could not load the navigation mesh data"};
  }
  return {std::make_unique<DetourMesh>(mesh), {}};
}

}  // namespace engine
