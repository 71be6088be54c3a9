// Building a level's navigation mesh through NavigationWorld (gathering the static colliders of
// the world, then Recast and Detour) beside the same geometry built with Recast/Detour's plain
// calls from ready triangle arrays, with the ratio printed at the end of the run.
//
// Level: a 40 m × 40 m ground slab and 100 static boxes of 0.5–2.5 m footprint, 1–3 m high.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "bench/run_with_comparisons.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/nav/navigation_world.h"
#include "engine/physics/box_collider.h"

namespace {

using engine::Vector3;

constexpr float kLevelSize = 40;
constexpr int kBoxes = 100;

struct BoxSpec {
  Vector3 center;
  Vector3 size;
};

// The fixed seed gives the same boxes at each call, so both benchmarks build the same level.
// Centres stay 2 m inside the edge: at most 18 m out, plus half of the widest footprint, 1.25 m,
// makes 19.25 m, still on the slab that ends at 20 m.
std::vector<BoxSpec> LevelBoxes() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spot(-kLevelSize / 2 + 2, kLevelSize / 2 - 2);
  std::uniform_real_distribution<float> footprint(0.5f, 2.5f), height(1, 3);
  // The ground comes first: 0.2 m thick and centred at -0.1, it has its top at height 0, where the
  // boxes stand.
  std::vector<BoxSpec> boxes{{Vector3(0, -0.1f, 0), Vector3(kLevelSize, 0.2f, kLevelSize)}};
  for (int i = 0; i < kBoxes; ++i) {
    const Vector3 size(footprint(random), height(random), footprint(random));
    boxes.push_back({Vector3(spot(random), size.y / 2, spot(random)), size});
  }
  return boxes;
}

// The rate is thousands of builds per second, and inverting it gives milliseconds per build: 50
// builds in one second are 0.05, inverted 20 ms.
void ReportBuild(benchmark::State& state, int polygons) {
  state.counters["ms_per_build"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["polygons"] = polygons;
}

void BM_BuildNavigationWorld(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  engine::World world;
  for (const BoxSpec& spec : LevelBoxes()) {
    engine::GameObject& object = world.CreateGameObject("Box");
    object.set_isStatic(true);
    object.transform().set_position(spec.center);
    object.AddComponent<engine::BoxCollider>().set_size(spec.size);
  }
  // The world is filled before the loop and the same NavigationWorld is built again in each
  // iteration, so only Build is timed.
  engine::NavigationWorld nav(world);
  for (auto _ : state) {
    if (!nav.Build()) state.SkipWithError("build failed");
  }
  ReportBuild(state, nav.polygonCount());
}

// ---- the peer: ready arrays, Recast and Detour called directly

struct Soup {
  // Flat arrays as Recast takes them, three floats to a vertex and three indices to a triangle.
  // The slab and 100 boxes make 808 vertices and 1212 triangles.
  std::vector<float> vertices;
  std::vector<int> triangles;
  std::vector<BoxSpec> solids;  // cleared of the hollow floor Recast finds inside closed boxes
};

Soup LevelSoup() {
  // Corner numbers are bits: 1 for the high x side, 2 for high y, 4 for high z, so corner 6 is low
  // x, high y, high z. The first two triangles are the top, wound so that their normal points up.
  // Recast judges slope by that normal; turned round, the tops would not count as walkable.
  static constexpr std::array<int, 36> kFaces = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4,
                                                 1, 3, 7, 1, 7, 5, 0, 4, 6, 0, 6, 2,
                                                 4, 5, 7, 4, 7, 6, 0, 2, 3, 0, 3, 1};
  Soup soup;
  soup.solids = LevelBoxes();
  for (const BoxSpec& spec : soup.solids) {
    // Taken before this box's corners are added, it shifts the table's corner numbers to their
    // place in the shared array: the third box starts at vertex 16.
    const int first = static_cast<int>(soup.vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
      soup.vertices.push_back(spec.center.x + ((i & 1) ? 0.5f : -0.5f) * spec.size.x);
      soup.vertices.push_back(spec.center.y + ((i & 2) ? 0.5f : -0.5f) * spec.size.y);
      soup.vertices.push_back(spec.center.z + ((i & 4) ? 0.5f : -0.5f) * spec.size.z);
    }
    for (int corner : kFaces)
      soup.triangles.push_back(first + corner);
  }
  return soup;
}

// The polygon count of the built mesh, or -1.
int BuildPlain(const Soup& soup) {
  const engine::NavMeshBuildOptions agent;
  const int nv = static_cast<int>(soup.vertices.size() / 3);
  const int nt = static_cast<int>(soup.triangles.size() / 3);
  rcConfig cfg{};
  cfg.cs = agent.cellSize;
  cfg.ch = agent.cellHeight;
  cfg.walkableSlopeAngle = agent.agentMaxSlope;
  // Height and radius are rounded up to whole cells and climb down, so the grid never grants the
  // agent more than its measures allow. With 0.25 m cells a radius of 0.6 m becomes 3 cells, and
  // with 0.25 m cell height a climb of 0.6 m becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(agent.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(agent.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(agent.agentRadius / cfg.cs));
  // Counted in cells, unlike the detail sampling distance below, which stays in world units: at a
  // cell size of 0.25 they are 48 cells and 1.5 m.
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 64;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(soup.vertices.data(), nv, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  rcHeightfield* solid = rcAllocHeightfield();
  rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
  // Zero is Recast's unwalkable area. The marking call writes only the triangles that are flat
  // enough, so the steep ones keep this value.
  std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.vertices.data(), nv,
                          soup.triangles.data(), nt, areas.data());
  rcRasterizeTriangles(&ctx, soup.vertices.data(), nv, soup.triangles.data(), areas.data(), nt,
                       *solid, cfg.walkableClimb);
  // This filter can make spans walkable again, so it comes before the two that take walkability
  // away; run after them it could undo their work.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf);
  rcFreeHeightField(solid);
  for (const BoxSpec& box : soup.solids) {
    // The cleared volume ends one cell height below the top, which keeps the walkable surface on
    // it: a 2 m box with 0.2 m cell height is cleared from 0 to 1.8 m. It has to happen before the
    // erosion, which keeps its distance from whatever is unwalkable by then.
    const Vector3 lo = box.center - box.size * 0.5f, hi = box.center + box.size * 0.5f;
    const float footprint[] = {lo.x, lo.y, lo.z, lo.x, lo.y, hi.z,
                               hi.x, lo.y, hi.z, hi.x, lo.y, lo.z};
    rcMarkConvexPolyArea(&ctx, footprint, 4, lo.y, hi.y - cfg.ch, RC_NULL_AREA, *chf);
  }
  rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
  // rcBuildRegions works from this distance field, and the field from the eroded areas, so the
  // three calls cannot change places.
  rcBuildDistanceField(&ctx, *chf);
  rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
  rcContourSet* cset = rcAllocContourSet();
  rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset);
  rcPolyMesh* pmesh = rcAllocPolyMesh();
  rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh);
  rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
  // The detail mesh samples heights from the compact heightfield, which is why that is freed only
  // after this call.
  rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
  rcFreeCompactHeightfield(chf);
  rcFreeContourSet(cset);
  // The polygon mesh comes with flags of zero, and Detour's default query filter passes only
  // polygons with some flag set.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = 1;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour wants these three in world units, so they come from the agent and not from the cell
  // counts in cfg.
  params.walkableHeight = agent.agentHeight;
  params.walkableRadius = agent.agentRadius;
  params.walkableClimb = agent.agentMaxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = -1;
  // The polygon and detail meshes must live until here; the call packs what it needs into one new
  // block, and they are freed below whether it succeeds or not.
  if (dtCreateNavMeshData(&params, &data, &size)) {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // DT_TILE_FREE_DATA hands the block to the mesh, so dtFreeNavMesh releases it too. The count
    // is set only if the query also starts up; otherwise -1 remains.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)) &&
        dtStatusSucceed(query->init(mesh, 4096)))
      polygons = pmesh->npolys;
    // The query points into the mesh and so goes first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  rcFreePolyMesh(pmesh);
  rcFreePolyMeshDetail(dmesh);
  return polygons;
}

void BM_BuildPlainRecast(benchmark::State& state) {
  // The arrays are ready before the loop, so the peer's time holds no gathering of geometry.
  const Soup soup = LevelSoup();
  int polygons = 0;
  for (auto _ : state) {
    polygons = BuildPlain(soup);
    if (polygons < 0) state.SkipWithError("build failed");
  }
  ReportBuild(state, polygons);
}

}  // namespace

int main(int argc, char** argv) {
  const auto settings = [](benchmark::internal::Benchmark* b) {
    // At least a second of running per benchmark, since one build is long and a few would give an
    // unsteady mean. The unit affects only the benchmark's own times; the comparison reads the
    // ms_per_build counter, whose name must match the one in ReportBuild.
    b->Unit(benchmark::kMillisecond)->MinTime(1);
  };
  return bench::RunWithComparisons(
      argc, argv,
      {{"BM_BuildNavigationWorld", BM_BuildNavigationWorld, settings},
       {"BM_BuildPlainRecast", BM_BuildPlainRecast, settings}},
      {{"navigation mesh build (40 m level, 100 boxes)", "BM_BuildNavigationWorld",
        "BM_BuildPlainRecast", "ms_per_build", "ms"}});
}
