/*
 * Checks a benchmark program's lists against each other, runs the benchmarks in rounds and turns
 * the outcome into an exit code. The repetitions flag is taken out before the library parses the
 * rest of the command line. The comparisons then move into a reporter, which receives the runs and
 * counts the comparisons it could not make.
 */
#include "bench/run_with_comparisons.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <utility>

#include "bench/ratio_reporter.h"
#include "bench/repetitions_flag.h"

namespace bench {
namespace {

// What is wrong with the program's lists, if anything.
std::optional<std::string> MismatchOf(const std::vector<Benchmark>& benchmarks,
                                      const std::vector<Comparison>& comparisons) {
  std::set<std::string> names, compared;
  for (const Benchmark& benchmark : benchmarks) {
    // `second` is false when the name is already in the set. Comparisons refer to benchmarks by
    // name alone, so a name must stand for one benchmark.
    if (!names.insert(benchmark.name).second)
      return fmt::format("the benchmark {} is given twice", benchmark.name);
  }
  for (const Comparison& c : comparisons) {
    for (const std::string* side : {&c.subject, &c.peer}) {
      if (!names.contains(*side))
        return fmt::format("the comparison \"{}\" names {}, which is no benchmark of this program",
                           c.label, *side);
      compared.insert(*side);
    }
  }
  for (const Benchmark& benchmark : benchmarks) {
    if (!compared.contains(benchmark.name))
      return fmt::format("the benchmark {} is in no comparison", benchmark.name);
  }
  return std::nullopt;
}

}  // namespace

int RunWithComparisons(int argc, char** argv, const std::vector<Benchmark>& benchmarks,
                       std::vector<Comparison> comparisons, int repetitions) {
  if (const auto mismatch = MismatchOf(benchmarks, comparisons)) {
    fmt::print(stderr, "{}\n", *mismatch);
    return 1;
  }
  // The repetitions are rounds of this program's own; the library repeats each copy once.
  std::vector<char*> arguments(argv, argv + argc);
  if (!TakeRepetitions(arguments, repetitions)) return 1;
  int count = static_cast<int>(arguments.size());
  // `count` was taken before this, so it leaves out the null pointer that ends an argv array.
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  for (int round = 0; round < repetitions; ++round) {
    for (const Benchmark& benchmark : benchmarks) {
      // Registering a name again adds an entry and does not replace the first: 2 benchmarks over 5
      // rounds make 10 entries.
      benchmark::internal::Benchmark* registered =
          benchmark::RegisterBenchmark(benchmark.name.c_str(), benchmark.function);
      if (benchmark.settings) benchmark.settings(registered);
    }
  }
  const std::string filter = benchmark::GetBenchmarkFilter();
  // An empty filter, "." and "all" each select every benchmark, so none of them counts as
  // filtering.
  const bool filtered = !(filter.empty() || filter == "." || filter == "all");
  RatioReporter reporter(std::move(comparisons), filtered);
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  benchmark::ClearRegisteredBenchmarks();
  if (matched == 0) return 1;  // the library has said that the filter matches nothing
  if (reporter.failures() > 0) {
    fmt::print(stderr, "{} comparison(s) could not be made\n", reporter.failures());
    return 1;
  }
  return 0;
}

}  // namespace bench
