#include "bench/run_with_comparisons.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <utility>

#include "bench/ratio_reporter.h"

namespace bench {

int RunWithComparisons(int argc, char** argv, std::vector<Comparison> comparisons) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string filter = benchmark::GetBenchmarkFilter();
  const bool filtered = !(filter.empty() || filter == "." || filter == "all");
  RatioReporter reporter(std::move(comparisons), filtered);
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (matched == 0) return 1;  // the library has said that the filter matches nothing
  if (reporter.failures() > 0) {
    fmt::print(stderr, "{} comparison(s) could not be made\n", reporter.failures());
    return 1;
  }
  return 0;
}

}  // namespace bench
