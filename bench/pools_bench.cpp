// A level's blasts and coins: each shown for a moment and put away. From pools (taken, switched
// on, switched off, returned) beside made from their templates and destroyed each time. The
// templates have the shape of the game's: a blast is a burst of particles with a smoke trail,
// a coin an icon with a shine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/run_with_comparisons.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/reflect/json.h"
#include "game/pools/object_pool.h"

namespace {

using engine::Json;
using engine::Template;
using engine::Transform;

std::shared_ptr<Template> BlastTemplate() {
  return std::make_shared<Template>("Blast", Json::parse(R"({
    "template": "Blast",
    "objects": [
      { "id": "root", "name": "Blast", "components": [ { "type": "ParticleSystem", "fields": {
          "looping": false, "duration": 0.5, "startLifetime": 0.6, "startSpeed": 5,
          "rateOverTime": 0, "bursts": [ { "time": 0, "count": 40 } ], "maxParticles": 64 } } ] },
      { "name": "Smoke", "parent": "root", "components": [ { "type": "ParticleSystem", "fields": {
          "looping": false, "duration": 0.8, "rateOverTime": 20, "maxParticles": 32 } } ] } ] })"));
}

std::shared_ptr<Template> CoinTemplate() {
  return std::make_shared<Template>("Coin", Json::parse(R"({
    "template": "Coin",
    "objects": [
      { "id": "root", "name": "Coin" },
      { "name": "Icon", "parent": "root", "transform": { "scale": [0.5, 0.5, 0.5] } },
      { "name": "Shine", "parent": "root", "components": [ { "type": "ParticleSystem",
          "fields": { "duration": 0.3, "rateOverTime": 10, "maxParticles": 16 } } ] } ] })"));
}

void PerObject(benchmark::State& state) {
  // Two objects, a blast and a coin, per iteration.
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 2 * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Copies are built where assets could be loaded from; these templates name none.
const std::filesystem::path kNoContent = std::filesystem::temp_directory_path();

void BM_FromPools(benchmark::State& state) {
  engine::AssetDatabase assets(kNoContent);
  engine::World world;
  Transform& holder = world.CreateGameObject("Pools").transform();
  flockguard::ObjectPool<Transform> blasts;
  flockguard::ObjectPool<Transform> coins;
  blasts.Initialize(&holder, 1, BlastTemplate());
  coins.Initialize(&holder, 1, CoinTemplate());
  for (Transform* waiting : blasts.InPool())
    waiting->gameObject().SetActive(false);
  for (Transform* waiting : coins.InPool())
    waiting->gameObject().SetActive(false);
  for (auto _ : state) {
    Transform* blast = blasts.Get();
    Transform* coin = coins.Get();
    blast->gameObject().SetActive(true);
    coin->gameObject().SetActive(true);
    benchmark::DoNotOptimize(blast);
    benchmark::DoNotOptimize(coin);
    blast->gameObject().SetActive(false);
    coin->gameObject().SetActive(false);
    blasts.Return(*blast);
    coins.Return(*coin);
  }
  PerObject(state);
}

void BM_MadeAndDestroyed(benchmark::State& state) {
  engine::AssetDatabase assets(kNoContent);
  engine::World world;
  Transform& holder = world.CreateGameObject("Level").transform();
  const std::shared_ptr<Template> blastTemplate = BlastTemplate();
  const std::shared_ptr<Template> coinTemplate = CoinTemplate();
  for (auto _ : state) {
    engine::GameObject* blast = engine::Instantiate(*blastTemplate, &holder);
    engine::GameObject* coin = engine::Instantiate(*coinTemplate, &holder);
    benchmark::DoNotOptimize(blast);
    benchmark::DoNotOptimize(coin);
    world.DestroyImmediate(blast);
    world.DestroyImmediate(coin);
  }
  PerObject(state);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithComparisons(
      argc, argv, {{"BM_FromPools", BM_FromPools}, {"BM_MadeAndDestroyed", BM_MadeAndDestroyed}},
      {{"a blast or a coin shown and put away", "BM_FromPools", "BM_MadeAndDestroyed",
        "ns_per_object", "ns"}});
}
