/*
 * Collects figures from finished benchmark runs and compares them at the end. ReportRuns files
 * each measured run, or its error, under the benchmark's function name, then hands all runs on for
 * normal printing. Finalize prints the comparisons last and sets the failure count.
 */
#include "bench/ratio_reporter.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace bench {

RatioReporter::RatioReporter(std::vector<Comparison> comparisons, bool filtered)
    : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None),
      comparisons_(std::move(comparisons)),
      filtered_(filtered) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Each repetition counts on its own; the medians are taken here.
    if (run.run_type != Run::RT_Iteration) continue;
    const std::string& name = run.run_name.function_name;
    if (run.error_occurred) {
      figures_.AddError(name, run.error_message);
      continue;
    }
    if (run.iterations == 0) {
      figures_.AddError(name, "no iterations ran");
      continue;
    }
    // The empty key holds real nanoseconds per iteration: 0.5 s over 1,000 iterations gives
    // 500,000. The check above rules out a zero divisor.
    Figures::Values values{
        {"", run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations)}};
    for (const auto& [counter, value] : run.counters)
      values[counter] = value.value;
    figures_.Add(name, std::move(values));
  }
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  failures_ = figures_.Compare(comparisons_, filtered_, GetOutputStream());
}

}  // namespace bench
