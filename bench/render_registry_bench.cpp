// The list of enabled renderers under a level's worth of them: 100,000 added and removed through
// the registry's list beside a list that scans itself on every removal (as the registry did), and
// 100,000 renderers made and destroyed through the object model, per renderer, beside 10,000: a
// ratio near 1 is linear time, the scanning list's would be near 10.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/run_with_comparisons.h"
#include "bench/scanning_render_list.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"

namespace {

using namespace engine;

constexpr int kLevelRenderers = 100000;

// Renderers on inactive objects: never enabled, so only the lists under test hold them.
struct Unlisted {
  explicit Unlisted(int count) {
    for (int i = 0; i < count; ++i) {
      GameObject& object = world.CreateGameObject("Barrel");
      object.SetActive(false);
      renderers.push_back(&object.AddComponent<MeshRenderer>());
    }
  }
  World world;
  std::vector<Renderer*> renderers;
};

// Added in order, removed in order, as a level's load and unload do.
void BM_RegistryList(benchmark::State& state) {
  const Unlisted made(kLevelRenderers);
  std::vector<RenderRegistry::Slot> slots(made.renderers.size());
  for (auto _ : state) {
    RenderRegistry::List<Renderer> list;
    for (std::size_t i = 0; i < made.renderers.size(); ++i)
      list.Add(made.renderers[i], slots[i]);
    for (RenderRegistry::Slot& slot : slots)
      list.Remove(slot);
    if (!list.Live().empty()) return state.SkipWithError("the list is not empty at the end");
  }
}

void BM_ScanningList(benchmark::State& state) {
  const Unlisted made(kLevelRenderers);
  for (auto _ : state) {
    bench::ScanningRenderList<Renderer> list;
    for (Renderer* renderer : made.renderers)
      list.Add(renderer);
    for (const Renderer* renderer : made.renderers)
      list.Remove(renderer);
    if (list.size() != 0) return state.SkipWithError("the list is not empty at the end");
  }
}

// Objects with a renderer each, made active (each enters the registry) and destroyed at the end
// of a frame (each leaves it), through the object model.
void MakeAndDestroy(benchmark::State& state, int count) {
  World world;
  std::vector<GameObject*> objects;
  objects.reserve(static_cast<std::size_t>(count));
  for (auto _ : state) {
    objects.clear();
    for (int i = 0; i < count; ++i) {
      GameObject& object = world.CreateGameObject("Barrel");
      object.AddComponent<MeshRenderer>();
      objects.push_back(&object);
    }
    if (RenderRegistry::renderers().Live().size() != static_cast<std::size_t>(count))
      return state.SkipWithError("not every renderer entered the registry");
    for (GameObject* object : objects)
      world.Destroy(object);
    world.Step(1.0 / 60.0);
  }
  state.counters["ns_per_renderer"] = benchmark::Counter(
      static_cast<double>(count) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MakeAndDestroy100000(benchmark::State& state) {
  MakeAndDestroy(state, kLevelRenderers);
}
void BM_MakeAndDestroy10000(benchmark::State& state) {
  MakeAndDestroy(state, kLevelRenderers / 10);
}

}  // namespace

int main(int argc, char** argv) {
  // The scanning list takes seconds an iteration: one is enough.
  const auto once = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1);
  };
  const auto milliseconds = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond);
  };
  return bench::RunWithComparisons(
      argc, argv,
      {{"BM_RegistryList", BM_RegistryList, once},
       {"BM_ScanningList", BM_ScanningList, once},
       {"BM_MakeAndDestroy100000", BM_MakeAndDestroy100000, milliseconds},
       {"BM_MakeAndDestroy10000", BM_MakeAndDestroy10000, milliseconds}},
      {{"add and remove 100,000 renderers", "BM_RegistryList", "BM_ScanningList"},
       {"make and destroy renderers, per renderer: 100,000 beside 10,000",
        "BM_MakeAndDestroy100000", "BM_MakeAndDestroy10000", "ns_per_renderer", "ns"}});
}
