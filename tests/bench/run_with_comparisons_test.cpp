// A benchmark program's main(): the order its benchmarks run in and when it fails. Each
// benchmark runs one iteration of nothing and notes that it ran; no time is looked at.
#include "bench/run_with_comparisons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bench {
namespace run_with_comparisons_test {

// Shared by all the benchmark functions, whose fixed signature leaves no place to pass a log in.
// It outlives each case, so the test has to clear it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void Subject(benchmark::State& state) {
  // The entry is made inside the measured loop, so with one iteration there is one entry for each
  // repetition.
  for (auto _ : state)
    Calls().push_back("Subject");
}
void Peer(benchmark::State& state) {
  for (auto _ : state)
    Calls().push_back("Peer");
}
void Other(benchmark::State& state) {
  for (auto _ : state)
    Calls().push_back("Other");
}
// An error set before the loop makes the loop run zero times, so this leaves no entry. That is why
// the failing case expects two Subjects and nothing between them.
void FailingPeer(benchmark::State& state) {
  state.SkipWithError("the peer could not set up its work");
  for (auto _ : state)
    Calls().push_back("Peer");
}

// Without a fixed count the library would choose the iterations by time, and the number of entries
// would vary from run to run.
void Once(benchmark::internal::Benchmark* b) {
  b->Iterations(1);
}

// Both the exit code and the exact sequence of calls are expected; an empty sequence means that no
// benchmark body ran.
struct Case {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<Benchmark> benchmarks;
  std::vector<Comparison> comparisons;
  int exitCode;
  std::vector<std::string> calls;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<Benchmark> kPair{{"Subject", Subject, Once}, {"Peer", Peer, Once}};
// OtherPeer runs the same function as Peer and so logs "Peer". One round of these four reads
// Subject, Peer, Other, Peer.
const std::vector<Benchmark> kTwoPairs{{"Subject", Subject, Once},
                                       {"Peer", Peer, Once},
                                       {"Other", Other, Once},
                                       {"OtherPeer", Peer, Once}};
const std::vector<Comparison> kWork{{"work", "Subject", "Peer"}};
const std::vector<Comparison> kTwoWorks{{"work", "Subject", "Peer"},
                                        {"other", "Other", "OtherPeer"}};

class RunWithComparisonsTest : public testing::TestWithParam<Case> {};

TEST_P(RunWithComparisonsTest, RunsTheSidesInTurnsAndFailsWithoutOne) {
  const Case& c = GetParam();
  Calls().clear();
  // Flags stay set from one call to the next in a process: every case names its filter.
  std::vector<std::string> arguments{"bench", "--benchmark_filter=all"};
  // A case's own arguments follow the default filter, so its filter is read later and replaces
  // "all".
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  // Filled after the last insertion: growing the vector of strings could move them and leave these
  // pointers dangling. The strings must also outlive the call.
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());

  // The final 2 is the number of repetitions used when the command line gives none.
  EXPECT_EQ(RunWithComparisons(static_cast<int>(argv.size()), argv.data(), c.benchmarks,
                               c.comparisons, 2),
            c.exitCode);
  // Compares the order as well as the count: two repetitions must alternate the sides, not run
  // Subject twice and then Peer twice.
  EXPECT_EQ(Calls(), c.calls);
}

// A filter may drop a whole comparison, as "^Other" does while keeping both Other and OtherPeer,
// but dropping one side fails after the rest has run. Names that do not match up, a filter that
// matches nothing and an unusable number of repetitions give exit code 1 with no calls.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunWithComparisonsTest,
    testing::Values(
        Case{
            "TwoRepetitionsByDefault", {}, kPair, kWork, 0, {"Subject", "Peer", "Subject", "Peer"}},
        Case{"RepetitionsFromTheCommandLine",
             {"--benchmark_repetitions=3"},
             kPair,
             kWork,
             0,
             {"Subject", "Peer", "Subject", "Peer", "Subject", "Peer"}},
        Case{"EveryBenchmarkOncePerRound",
             {},
             kTwoPairs,
             kTwoWorks,
             0,
             {"Subject", "Peer", "Other", "Peer", "Subject", "Peer", "Other", "Peer"}},
        Case{"ThePeerFails",
             {},
             {{"Subject", Subject, Once}, {"Peer", FailingPeer, Once}},
             kWork,
             1,
             {"Subject", "Subject"}},
        Case{"TheFilterLeavesOutThePeer",
             {"--benchmark_filter=^Subject"},
             kPair,
             kWork,
             1,
             {"Subject", "Subject"}},
        Case{"TheFilterLeavesOutAWholeComparison",
             {"--benchmark_filter=^Other"},
             kTwoPairs,
             kTwoWorks,
             0,
             {"Other", "Peer", "Other", "Peer"}},
        Case{"TheFilterMatchesNothing", {"--benchmark_filter=^Nothing$"}, kPair, kWork, 1, {}},
        Case{"AComparisonNamesNoBenchmark", {}, kPair, {{"work", "Subject", "Peers"}}, 1, {}},
        Case{"ABenchmarkIsInNoComparison", {}, kTwoPairs, kWork, 1, {}},
        Case{"RepetitionsAreNoNumber", {"--benchmark_repetitions=many"}, kPair, kWork, 1, {}},
        Case{"NoRepetitions", {"--benchmark_repetitions=0"}, kPair, kWork, 1, {}}),
    [](const testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

}  // namespace run_with_comparisons_test
}  // namespace bench
