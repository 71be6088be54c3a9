#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "apps/soak/soak_command_line.h"

namespace flockguard::soak {

struct MemoryReading {
  int load = 0;
  std::uint64_t residentBytes = 0;
};

struct LoadCycleReport {
  static constexpr double kAllowedGrowth = 1.05;

  int loads = 0;
  int failedLoads = 0;
  // One every `reportEvery` loads; the first is the baseline.
  std::vector<MemoryReading> readings;
  int exitCode = 0;

  // The last reading over the first; 0 without two readings.
  double growth() const;
  // Every load asked for was made, and memory stayed within kAllowedGrowth of the baseline.
  bool passed(int loadsAsked) const;
};

// Loads the build list's levels (every scene after the first) one after the other through the
// scene manager, `options.loads` loads in one game, stepping a few frames in each, and reads the
// resident memory every `options.reportEvery` loads.
LoadCycleReport RunLoadCycle(const SoakOptions& options);

void PrintReport(const LoadCycleReport& report, int loadsAsked, std::FILE* out);

}  // namespace flockguard::soak
