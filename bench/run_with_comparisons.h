#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/comparison.h"

namespace bench {

// A benchmark function under its name, with the settings it is registered with (unit,
// iterations, minimum time, ...), as BENCHMARK(function)->... would give them.
struct Benchmark {
  std::string name;
  std::function<void(benchmark::State&)> function;
  std::function<void(benchmark::internal::Benchmark*)> settings = {};
};

// Repetitions of every benchmark when the command line does not ask for a number.
inline constexpr int kRepetitions = 5;

// main() of a benchmark program whose figures are reported beside their peers. The benchmarks
// run in turns, once each per round, in the order given (subject, peer, subject, peer, ...), for
// --benchmark_repetitions rounds (`repetitions` by default), so that the machine's drift hits
// every side alike; the median of its repetitions stands for each. Returns non-zero when a
// comparison cannot be made (a side did not run, failed or lacks its counter), when the lists
// do not match (a comparison names no benchmark of the program, or a benchmark is in no
// comparison) or when the filter matches nothing.
int RunWithComparisons(int argc, char** argv, const std::vector<Benchmark>& benchmarks,
                       std::vector<Comparison> comparisons, int repetitions = kRepetitions);

}  // namespace bench
