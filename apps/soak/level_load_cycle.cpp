/*
 * Drives one headless game through its levels by counting frames. The observer given to Play calls
 * AfterFrame, which alternates between letting a level run and waiting for a requested load; a
 * scene-loaded listener feeds the counter that tells a finished load from a failed one. Loads,
 * failures and memory readings go into a report that RunLoadCycle owns and that PrintReport judges
 * afterwards.
 */
#include "apps/soak/level_load_cycle.h"

#include <fmt/format.h>

#include "apps/flockguard/game_runner.h"
#include "apps/soak/resident_memory.h"
#include "apps/soak/temporary_store.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/application.h"

namespace flockguard::soak {
namespace {

// Frames each level plays before the next is loaded: enough for its objects to start and run.
constexpr int kFramesPerLevel = 5;
// A load not done after this many frames has failed (a load takes effect at the frame's end).
constexpr int kFramesToLoad = 3;

double Mebibytes(std::uint64_t bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

class LoadCycle {
 public:
  LoadCycle(int loadsAsked, int reportEvery, LoadCycleReport& report)
      : loadsAsked_(loadsAsked), reportEvery_(reportEvery), report_(report) {}

  void AfterFrame() {
    // Registered on the first frame because this object is built before Play starts. The listener
    // captures this, so the object has to outlive the game run that calls it.
    if (!listening_) {
      engine::World::Current().AddSceneLoadedListener([this](engine::Scene&) { ++scenesLoaded_; });
      listening_ = true;
    }
    ++frames_;
    if (requested_ >= 0) {
      if (scenesLoaded_ > loadedAtRequest_) {
        LoadDone();
      } else if (frames_ >= kFramesToLoad) {
        ++report_.failedLoads;
        engine::Log::Error("Loading {} (build index {}) did not take effect",
                           engine::SceneManager::NameOfBuildIndex(requested_), requested_);
        // Back to -1, the level plays another kFramesPerLevel frames before the next request,
        // which is worked out afresh from whichever scene is then active.
        requested_ = -1;
        frames_ = 0;
      }
      return;
    }
    if (frames_ >= kFramesPerLevel) RequestNext();
  }

 private:
  void RequestNext() {
    const int levels = engine::SceneManager::sceneCountInBuildSettings() - 1;
    const int current = engine::SceneManager::GetActiveScene().buildIndex();
    // Levels have build indices from 1 up. With 4 scenes, levels is 3: level 1 gives 1 % 3 + 1 =
    // 2, level 3 wraps to 1, and scene 0 goes to 1.
    requested_ = current >= 1 ? current % levels + 1 : 1;
    // Taken before LoadScene, so that any scene load from here on counts as the answer to this
    // request.
    loadedAtRequest_ = scenesLoaded_;
    frames_ = 0;
    engine::SceneManager::LoadScene(requested_);
  }

  void LoadDone() {
    requested_ = -1;
    frames_ = 0;
    ++report_.loads;
    // With an interval of 100 the baseline is read at load 100, so what the earlier loads
    // allocated is already in it.
    if (report_.loads % reportEvery_ == 0) {
      const MemoryReading reading{report_.loads, ResidentBytes()};
      report_.readings.push_back(reading);
      fmt::print("load {}: resident {:.1f} MiB\n", reading.load, Mebibytes(reading.residentBytes));
      std::fflush(stdout);
    }
    if (report_.loads >= loadsAsked_) engine::Application::Quit();
  }

  const int loadsAsked_;
  const int reportEvery_;
  LoadCycleReport& report_;
  bool listening_ = false;
  int scenesLoaded_ = 0;
  int loadedAtRequest_ = 0;
  int requested_ = -1;
  int frames_ = 0;
};

}  // namespace

double LoadCycleReport::growth() const {
  if (readings.size() < 2 || readings.front().residentBytes == 0) return 0;
  return static_cast<double>(readings.back().residentBytes) /
         static_cast<double>(readings.front().residentBytes);
}

bool LoadCycleReport::passed(int loadsAsked) const {
  // growth() is 0 with fewer than two readings, which would satisfy the limit, so the number of
  // readings is checked separately.
  return exitCode == 0 && loads == loadsAsked && readings.size() >= 2 && growth() <= kAllowedGrowth;
}

LoadCycleReport RunLoadCycle(const SoakOptions& soak) {
  const TemporaryStore store("loads");
  Options options = store.HeadlessOptions(soak);
  options.scene = "1";
  // Room for every load and for every one of them to fail.
  options.frames = static_cast<long>(soak.loads) * (kFramesPerLevel + kFramesToLoad + 1);

  LoadCycleReport report;
  LoadCycle cycle(soak.loads, soak.reportEvery, report);
  report.exitCode = Play(options, [&cycle](long) { cycle.AfterFrame(); });
  return report;
}

void PrintReport(const LoadCycleReport& report, int loadsAsked, std::FILE* out) {
  fmt::print(out, "loads: {} of {} ({} failed)\n", report.loads, loadsAsked, report.failedLoads);
  if (report.readings.size() < 2) {
    fmt::print(out, "fewer than two memory readings: nothing to compare\n");
  } else {
    const MemoryReading& first = report.readings.front();
    const MemoryReading& last = report.readings.back();
    fmt::print(out, "load {} vs load {}: {:.1f} MiB -> {:.1f} MiB, ratio {:.3f} (at most {:.2f})\n",
               first.load, last.load, Mebibytes(first.residentBytes), Mebibytes(last.residentBytes),
               report.growth(), LoadCycleReport::kAllowedGrowth);
  }
  fmt::print(out, "{}\n", report.passed(loadsAsked) ? "memory: steady" : "memory: FAILED");
}

}  // namespace flockguard::soak
