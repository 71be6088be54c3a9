// SaveSystem's cost per call beside the preference store it forwards to.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench/run_with_comparisons.h"
#include "engine/assets/asset_database.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "game/persistence/save_system.h"

namespace {

using namespace flockguard;

// What main() prepares before the benchmarks run. They take only their state as argument, so they
// reach it through Shared().
struct Setup {
  std::filesystem::path folder;
  std::unique_ptr<engine::AssetDatabase> assets;
  std::unique_ptr<engine::PreferenceStore> store;
};

// The pointers are null until main() fills them. The static object outlives main(), which
// therefore closes the store itself.
Setup& Shared() {
  static Setup setup;
  return setup;
}

void BM_SaveSystemLoadInt(benchmark::State& state) {
  // The saved 3 differs from the fallback 0, so a load that finds nothing fails the check below
  // and is not timed.
  SaveSystem::Save("LevelIndex", 3);
  if (SaveSystem::Load("LevelIndex", 0) != 3)
    return state.SkipWithError("SaveSystem does not read back what it saved");
  for (auto _ : state)
    benchmark::DoNotOptimize(SaveSystem::Load("LevelIndex", 0));
}

void BM_StoreGetInt(benchmark::State& state) {
  Shared().store->SetInt("LevelIndex", 3);
  for (auto _ : state)
    benchmark::DoNotOptimize(Shared().store->GetInt("LevelIndex", 0));
}

void BM_SaveSystemSaveInt(benchmark::State& state) {
  int value = 0;
  for (auto _ : state)
    SaveSystem::Save("LevelIndex", ++value);
  // Reads the store directly, not through SaveSystem, to show that the last save arrived where
  // BM_StoreSetInt writes.
  if (Shared().store->GetInt("LevelIndex", 0) != value)
    state.SkipWithError("SaveSystem's saves did not reach the store");
}

void BM_StoreSetInt(benchmark::State& state) {
  int value = 0;
  for (auto _ : state)
    Shared().store->SetInt("LevelIndex", ++value);
}

}  // namespace

int main(int argc, char** argv) {
  // mkdtemp replaces the six X's in place, so the pattern has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "fg-save-bench-XXXXXX").string();
  Setup& setup = Shared();
  setup.folder = mkdtemp(pattern.data());
  std::filesystem::create_directories(setup.folder / "Resources/Configs");
  // The temporary stream closes at the end of this statement, so the config is written out before
  // the asset database is made on the folder.
  std::ofstream(setup.folder / "Resources/Configs/SaveConfig.json")
      << R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})";
  setup.assets = std::make_unique<engine::AssetDatabase>(setup.folder);
  setup.store = engine::PreferenceStore::Open(setup.folder / "prefs.sqlite3");
  if (!setup.store) {
    std::fprintf(stderr, "cannot open a preference store in %s\n", setup.folder.c_str());
    return 1;
  }
  // Only a raw pointer is handed over; `setup` keeps ownership of the store.
  engine::Preferences::Use(setup.store.get());
  const auto microseconds = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond);
  };
  const int result = bench::RunWithComparisons(
      argc, argv,
      {{"BM_SaveSystemLoadInt", BM_SaveSystemLoadInt},
       {"BM_StoreGetInt", BM_StoreGetInt},
       {"BM_SaveSystemSaveInt", BM_SaveSystemSaveInt, microseconds},
       {"BM_StoreSetInt", BM_StoreSetInt, microseconds}},
      {{"SaveSystem::Load<int>", "BM_SaveSystemLoadInt", "BM_StoreGetInt"},
       {"SaveSystem::Save<int> (durable)", "BM_SaveSystemSaveInt", "BM_StoreSetInt"}});
  // The order matters: Preferences lets go of the store before it is destroyed, and the store is
  // closed before its folder is deleted.
  engine::Preferences::Use(nullptr);
  setup.store.reset();
  std::filesystem::remove_all(setup.folder);
  return result;
}
