// The object model's costs beside the plain C++ doing the same work: making and destroying
// objects, dispatching Update, and resolving a weak handle.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/run_with_comparisons.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"

namespace engine {

class Ticker : public Behaviour {
  FG_REFLECTED(Ticker, Behaviour)

 public:
  // The count lets BM_UpdateDispatch prove that Update really ran.
  void Update() override { ++ticks; }
  int ticks = 0;
};
FG_DEFINE_TYPE(Ticker) {}

class Marker : public Component {
  FG_REFLECTED(Marker, Component)

 public:
  int value = 0;
};
FG_DEFINE_TYPE(Marker) {}

}  // namespace engine

namespace {

using namespace engine;
// The labels in main spell out 10,000, so they must change along with this.
constexpr int kObjects = 10000;

// The plain counterpart of an object of three components: heap nodes held by owning pointers.
struct PlainPart {
  virtual ~PlainPart() = default;
  virtual void Update() {}
  // Empty but virtual, so the plain loop pays for a second indirect call just as a behaviour's
  // LateUpdate would.
  virtual void LateUpdate() {}
  int value = 0;
};
struct PlainTicker : PlainPart {
  void Update() override { ++value; }
};
struct PlainObject {
  std::vector<std::unique_ptr<PlainPart>> parts;
};

void BM_CreateDestroyObjects(benchmark::State& state) {
  // Built before the timed loop, so making the world itself is not measured, and the same world is
  // reused by all iterations.
  World world;
  for (auto _ : state) {
    // Declared inside the loop, as in the plain version, so both pay for the list of pointers.
    std::vector<GameObject*> objects;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
      GameObject& object = world.CreateGameObject("Object");
      object.AddComponent<Ticker>();
      object.AddComponent<Marker>();
      objects.push_back(&object);
    }
    for (GameObject* object : objects)
      world.Destroy(object);
    // Part of the measured time, so work the world does in a frame after Destroy counts towards
    // the cost of destroying.
    world.Step(1.0 / 60.0);
  }
  // Lets the library report objects per second, not just time per iteration.
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_CreateDestroyPlain(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::unique_ptr<PlainObject>> objects;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
      auto object = std::make_unique<PlainObject>();
      // Three parts in all, to match the components of the engine's object; each is its own heap
      // block.
      object->parts.push_back(std::make_unique<PlainPart>());  // the transform
      object->parts.push_back(std::make_unique<PlainTicker>());
      object->parts.push_back(std::make_unique<PlainPart>());
      objects.push_back(std::move(object));
    }
    // Destroys the objects explicitly before the barrier below, so their destruction belongs to
    // the iteration.
    objects.clear();
    // Makes the compiler treat memory as read, so it cannot drop the writes as unused.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

// A frame with nothing else to do: each behaviour gets Update and LateUpdate.
void BM_UpdateDispatch(benchmark::State& state) {
  World world;
  Ticker* last = nullptr;
  for (int i = 0; i < kObjects; ++i)
    last = &world.CreateGameObject("Object").AddComponent<Ticker>();
  world.Step(1.0 / 60.0);               // runs Start
  world.clock().fixedDeltaTime = 1e9f;  // no fixed steps in the measured frames
  // Read after the warm-up step, so that its tick is not counted.
  const int ticksBefore = last->ticks;
  for (auto _ : state)
    world.Step(1.0 / 60.0);
  // A world that skipped updates would look fast; this fails the run instead. With 500 iterations
  // the tick count must have grown by exactly 500. Only the last behaviour is checked, as a
  // sample.
  if (last->ticks - ticksBefore != state.iterations())
    return state.SkipWithError("a behaviour did not get one Update per frame");
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_UpdateDispatchPlain(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainPart>> tickers;
  for (int i = 0; i < kObjects; ++i)
    tickers.push_back(std::make_unique<PlainTicker>());
  // Raw pointers, so the timed loops measure the virtual calls and not the owning wrapper.
  std::vector<PlainPart*> list;
  for (auto& ticker : tickers)
    list.push_back(ticker.get());
  for (auto _ : state) {
    for (PlainPart* ticker : list)
      ticker->Update();
    // A second pass over the list, so all Update calls come before the first LateUpdate.
    for (PlainPart* ticker : list)
      ticker->LateUpdate();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_RefResolve(benchmark::State& state) {
  World world;
  // The objects are never destroyed while timing, so this measures resolving handles whose targets
  // are alive.
  std::vector<Ref<Ticker>> refs;
  for (int i = 0; i < kObjects; ++i)
    refs.emplace_back(&world.CreateGameObject("Object").AddComponent<Ticker>());
  for (auto _ : state) {
    int live = 0;
    for (const Ref<Ticker>& ref : refs)
      live += ref.get() != nullptr;
    // Using the sum keeps the compiler from removing the loop that computes it.
    benchmark::DoNotOptimize(live);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

// The standard library's weak handle doing the same job.
void BM_WeakPtrLock(benchmark::State& state) {
  // Keeps the targets alive; without these owners lock would return null and skip the reference
  // counting being measured.
  std::vector<std::shared_ptr<PlainTicker>> owners;
  std::vector<std::weak_ptr<PlainTicker>> refs;
  for (int i = 0; i < kObjects; ++i) {
    owners.push_back(std::make_shared<PlainTicker>());
    refs.push_back(owners.back());
  }
  for (auto _ : state) {
    int live = 0;
    for (const auto& ref : refs)
      live += ref.lock() != nullptr;
    benchmark::DoNotOptimize(live);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

int main(int argc, char** argv) {
  // Creating objects takes far longer than the other loops, hence a coarser unit for that pair.
  const auto milliseconds = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond);
  };
  const auto microseconds = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond);
  };
  // A comparison finds its two benchmarks by name, so the strings in both lists have to match
  // exactly. No counter is given, so time per iteration is what gets compared.
  return bench::RunWithComparisons(
      argc, argv,
      {{"BM_CreateDestroyObjects", BM_CreateDestroyObjects, milliseconds},
       {"BM_CreateDestroyPlain", BM_CreateDestroyPlain, milliseconds},
       {"BM_UpdateDispatch", BM_UpdateDispatch, microseconds},
       {"BM_UpdateDispatchPlain", BM_UpdateDispatchPlain, microseconds},
       {"BM_RefResolve", BM_RefResolve, microseconds},
       {"BM_WeakPtrLock", BM_WeakPtrLock, microseconds}},
      {
          {"create and destroy 10,000 objects of 3 components", "BM_CreateDestroyObjects",
           "BM_CreateDestroyPlain"},
          {"Update dispatch of 10,000 behaviours", "BM_UpdateDispatch", "BM_UpdateDispatchPlain"},
          {"resolve 10,000 handles", "BM_RefResolve", "BM_WeakPtrLock"},
      });
}
