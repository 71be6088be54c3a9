// Cutting a sphere in two through its centre, solid (with a cap): the game's cut, which finds
// vertices at a position through an index, beside the same cut through a plain scan of the vertex
// lists. Both produce the same halves and both side meshes are built.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "bench/linear_scan_search.h"
#include "bench/run_with_comparisons.h"
#include "engine/math/plane.h"
#include "engine/render/mesh.h"
#include "game/slicing/cut_mesh.h"
#include "game/slicing/slices_metadata.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using flockguard::SlicesMetadata;

// A latitude/longitude sphere of radius 0.5 with 2 × rings × segments triangles.
std::shared_ptr<engine::Mesh> Sphere(int rings, int segments) {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  const float pi = std::numbers::pi_v<float>;
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float polar = pi * (v - 0.5f);
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float angle = u * 2 * pi;
      const Vector3 n(std::cos(polar) * std::sin(angle), std::sin(polar),
                      std::cos(polar) * std::cos(angle));
      vertices.push_back(n * 0.5f);
      normals.push_back(n);
      uvs.emplace_back(u, v);
    }
  }
  std::vector<int> triangles;
  const int stride = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const int lower = r * stride + s, upper = lower + stride;
      triangles.insert(triangles.end(), {lower, lower + 1, upper + 1, lower, upper + 1, upper});
    }
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->set_vertices(std::move(vertices));
  mesh->set_triangles(std::move(triangles));
  mesh->set_normals(std::move(normals));
  mesh->set_uv(std::move(uvs));
  return mesh;
}

const engine::Plane kTilted(Vector3(0.3f, 1, 0.2f), Vector3(0, 0.01f, 0));

// The game's cut, with its index.
SlicesMetadata IndexedCut(const std::shared_ptr<engine::Mesh>& mesh) {
  return SlicesMetadata(kTilted, mesh, true, false, false, false);
}

// The same cut through the plain scan.
SlicesMetadata ScannedCut(const std::shared_ptr<engine::Mesh>& mesh) {
  return SlicesMetadata(
      kTilted, mesh,
      flockguard::CutMesh<bench::LinearScanSearch>(kTilted, *mesh, true, false, false, false));
}

template <int Rings, int Segments, SlicesMetadata (*Cut)(const std::shared_ptr<engine::Mesh>&)>
void BM_Cut(benchmark::State& state) {
  const auto sphere = Sphere(Rings, Segments);
  std::size_t kept = 0;
  for (auto _ : state) {
    SlicesMetadata slices = Cut(sphere);
    if (slices.side(flockguard::MeshSide::Positive).triangles.empty() ||
        slices.side(flockguard::MeshSide::Negative).triangles.empty()) {
      state.SkipWithError("the cut leaves one side empty");
      break;
    }
    kept += slices.PositiveSideMesh()->vertexCount() + slices.NegativeSideMesh()->vertexCount();
    benchmark::DoNotOptimize(kept);
  }
  state.counters["ms_per_cut"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["triangles"] = 2.0 * Rings * Segments;
}

}  // namespace

int main(int argc, char** argv) {
  std::printf(
      "The linear scan is not run at 1,000,000 triangles: its cost grows with the square of the "
      "size, about 100 times its time at 100,000 (minutes).\n");
  const auto milliseconds = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond);
  };
  const auto once = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1);
  };
  // 10,000, 100,000 and 1,000,000 triangles.
  return bench::RunWithComparisons(
      argc, argv,
      {{"BM_IndexedCut<50, 100>", BM_Cut<50, 100, IndexedCut>, milliseconds},
       {"BM_ScannedCut<50, 100>", BM_Cut<50, 100, ScannedCut>, milliseconds},
       {"BM_IndexedCut<200, 250>", BM_Cut<200, 250, IndexedCut>, milliseconds},
       {"BM_ScannedCut<200, 250>", BM_Cut<200, 250, ScannedCut>, once},
       {"BM_IndexedCut<500, 1000>", BM_Cut<500, 1000, IndexedCut>, milliseconds}},
      {{"cut of 10,000 triangles", "BM_IndexedCut<50, 100>", "BM_ScannedCut<50, 100>", "ms_per_cut",
        "ms"},
       {"cut of 100,000 triangles", "BM_IndexedCut<200, 250>", "BM_ScannedCut<200, 250>",
        "ms_per_cut", "ms"},
       // Ten times the triangles: the index's cost grows with them (faster once its lists outgrow
       // the caches), where a scan's would grow a hundredfold.
       {"indexed cut of 1,000,000 triangles beside 100,000", "BM_IndexedCut<500, 1000>",
        "BM_IndexedCut<200, 250>", "ms_per_cut", "ms"}});
}
