#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/comparison.h"
#include "bench/figures.h"

namespace bench {

// Prints the usual lines of each run, then each comparison with its ratio (subject / peer) from
// the medians of the repetitions, or what keeps it from being made.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // `filtered`: the program runs under a benchmark filter of the user's.
  RatioReporter(std::vector<Comparison> comparisons, bool filtered);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // The comparisons that could not be made; known after Finalize.
  int failures() const { return failures_; }

 private:
  std::vector<Comparison> comparisons_;
  bool filtered_;
  Figures figures_;
  int failures_ = 0;
};

}  // namespace bench
