#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// One figure set beside its peer: both benchmarks ran the same work in this run.
struct Comparison {
  Comparison(std::string label_, std::string subject_, std::string peer_, std::string counter_ = {},
             std::string unit_ = "ns")
      : label(std::move(label_)),
        subject(std::move(subject_)),
        peer(std::move(peer_)),
        counter(std::move(counter_)),
        unit(std::move(unit_)) {}

  std::string label;
  std::string subject;  // benchmark function names
  std::string peer;
  std::string counter;  // a user counter to compare; empty for the mean time per iteration (ns)
  std::string unit;
};

// Prints the usual table, then each comparison with its ratio (subject / peer).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Comparison> comparisons)
      : comparisons_(std::move(comparisons)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, the median of them stands for the benchmark.
      const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type != Run::RT_Iteration && !isMedian) || run.error_occurred ||
          run.iterations == 0)
        continue;
      Figures& figures = figures_[run.run_name.function_name];
      figures[""] = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
      for (const auto& [name, counter] : run.counters)
        figures[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto& out = GetOutputStream();
    for (const Comparison& c : comparisons_) {
      const double* subject = Find(c.subject, c.counter);
      const double* peer = Find(c.peer, c.counter);
      if (subject == nullptr || peer == nullptr) continue;
      char line[512];
      std::snprintf(line, sizeof line, "%s: %s %.3g %s, peer %s %.3g %s, ratio %.2f\n",
                    c.label.c_str(), c.subject.c_str(), *subject, c.unit.c_str(), c.peer.c_str(),
                    *peer, c.unit.c_str(), *subject / *peer);
      out << line;
    }
  }

 private:
  using Figures = std::map<std::string, double>;
  const double* Find(const std::string& benchmark, const std::string& counter) const {
    auto figures = figures_.find(benchmark);
    if (figures == figures_.end()) return nullptr;
    auto value = figures->second.find(counter);
    return value == figures->second.end() ? nullptr : &value->second;
  }

  std::vector<Comparison> comparisons_;
  std::map<std::string, Figures> figures_;
};

// main() for a benchmark program whose figures are reported beside their peers.
inline int RunWithComparisons(int argc, char** argv, std::vector<Comparison> comparisons) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(comparisons));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
