// The bookkeeping of the ratio reporter: which comparisons it makes, from which repetitions, and
// which it refuses (a side that did not run, failed or lacks the compared counter). The runs are
// made by hand, so nothing here depends on how fast anything is.
#include "bench/ratio_reporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bench {
namespace ratio_reporter_test {

using BenchmarkRun = benchmark::BenchmarkReporter::Run;

// A benchmark run in short form. The default members let a row give just a name and a time; a
// nonempty error makes it a failed run.
struct RunOf {
  std::string benchmark;
  double nanoseconds;
  std::map<std::string, double> counters = {};
  std::string error = {};
};

// Fills in a library run as if it had been measured.
BenchmarkRun Made(const RunOf& of) {
  BenchmarkRun run;
  run.run_name.function_name = of.benchmark;
  run.iterations = 10;
  // The library keeps the total in seconds over all iterations, so the time per iteration is
  // scaled up: 200 ns becomes 200 * 1e-9 * 10 = 0.000002 s. Dividing by the 10 iterations gives
  // 200 ns back.
  run.real_accumulated_time = of.nanoseconds * 1e-9 * 10;
  run.cpu_accumulated_time = run.real_accumulated_time;
  // A Counter made from a value alone has no flags, so it is not turned into a rate or an average.
  for (const auto& [name, value] : of.counters)
    run.counters[name] = benchmark::Counter(value);
  // The flag marks the run as failed and the message is what the reporter quotes, so both are set
  // together.
  if (!of.error.empty()) {
    run.error_occurred = true;
    run.error_message = of.error;
  }
  return run;
}

// Splits the output so that tests compare whole lines. A search in the full text would also accept
// a line with something added at its end.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The lines are those that must be present; other output does not fail a case.
struct Case {
  const char* name;
  std::vector<Comparison> comparisons;
  // Order matters within a name: the first Subject is paired with the first Peer, the second with
  // the second. In the median case Subject is 100, 900, 300 and Peer 100, 300, 100, so the medians
  // give 300 / 100 = 3.00 while the pairs give 1.00, 3.00 and 3.00.
  std::vector<RunOf> runs;
  // Decides what it means when neither side ran: a failure without a filter, a mere note with one.
  // A single missing side fails either way.
  bool filtered;
  // Counts comparisons, not sides: when both sides of one are missing, that is still 1.
  int failures;
  std::vector<std::string> lines;  // each printed as a line of its own
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// With no counter named, times are compared.
const Comparison kWork{"work", "Subject", "Peer"};
// Compares the counter "ms" instead of time. In its passing case both sides take 1 ns, so the
// ratio 3.00 can come only from the counters 12 and 4.
const Comparison kFrames{"frames", "Subject", "Peer", "ms", "ms"};

class RatioReporterTest : public testing::TestWithParam<Case> {};

TEST_P(RatioReporterTest, ComparesOnlyWhatRan) {
  const Case& c = GetParam();
  std::ostringstream out;
  RatioReporter reporter(c.comparisons, c.filtered);
  // Both streams share one buffer, so a line is found whichever of them the reporter writes it to.
  reporter.SetOutputStream(&out);
  reporter.SetErrorStream(&out);
  // Each run arrives in a call of its own, so the reporter has to gather repetitions across calls.
  for (const RunOf& run : c.runs)
    reporter.ReportRuns({Made(run)});
  // The failures and the text are read after this, once all runs have been handed over.
  reporter.Finalize();

  EXPECT_EQ(reporter.failures(), c.failures) << out.str();
  const std::vector<std::string> printed = LinesOf(out.str());
  for (const std::string& line : c.lines)
    EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line << "\n"
                                                                              << out.str();
}

// The rows go from plain comparisons to missing and failed sides, then to filters. One failed
// repetition among good ones fails its whole comparison. The ratio 1 / 250 needs a third decimal,
// since two would show it as 0.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatioReporterTest,
    testing::Values(
        Case{"BothSidesRan",
             {kWork},
             {{"Subject", 200}, {"Peer", 100}},
             false,
             0,
             {"work: Subject 200 ns, peer Peer 100 ns, ratio 2.00"}},
        Case{"ACounterIsCompared",
             {kFrames},
             {{"Subject", 1, {{"ms", 12}}}, {"Peer", 1, {{"ms", 4}}}},
             false,
             0,
             {"frames: Subject 12 ms, peer Peer 4 ms, ratio 3.00"}},
        Case{"TheMedianOfTheRepetitionsStandsForEach",
             {kWork},
             {{"Subject", 100},
              {"Peer", 100},
              {"Subject", 900},
              {"Peer", 300},
              {"Subject", 300},
              {"Peer", 100}},
             false,
             0,
             {"work: Subject 300 ns, peer Peer 100 ns, ratio 3.00 (medians of 3 repetitions; "
              "pairwise ratios 1.00 to 3.00)"}},
        Case{"ASmallRatioKeepsItsDigits",
             {kWork},
             {{"Subject", 1}, {"Peer", 250}},
             false,
             0,
             {"work: Subject 1 ns, peer Peer 250 ns, ratio 0.004"}},
        Case{"ThePeerDidNotRun",
             {kWork},
             {{"Subject", 200}},
             false,
             1,
             {"work: FAILED, the peer Peer did not run"}},
        Case{"TheSubjectFailed",
             {kWork},
             {{"Subject", 0, {}, "the level did not load"}, {"Peer", 100}},
             false,
             1,
             {"work: FAILED, the subject Subject failed: the level did not load"}},
        Case{"OneRepetitionFailed",
             {kWork},
             {{"Subject", 200}, {"Peer", 100}, {"Subject", 0, {}, "write failed"}, {"Peer", 100}},
             false,
             1,
             {"work: FAILED, the subject Subject failed: write failed"}},
        Case{"ThePeerLacksTheCounter",
             {kFrames},
             {{"Subject", 1, {{"ms", 12}}}, {"Peer", 1}},
             false,
             1,
             {"frames: FAILED, the peer Peer has no counter \"ms\" (repetition 1)"}},
        Case{"NeitherSideRan",
             {kWork},
             {},
             false,
             1,
             {"work: FAILED, the subject Subject did not run; the peer Peer did not run"}},
        Case{"TheFilterLeavesOutBothSides",
             {kWork, {"other", "Other", "OtherPeer"}},
             {{"Other", 50}, {"OtherPeer", 100}},
             true,
             0,
             {"work: not compared, the filter leaves out both Subject and Peer",
              "other: Other 50 ns, peer OtherPeer 100 ns, ratio 0.50"}},
        Case{"TheFilterLeavesOutOneSide",
             {kWork},
             {{"Subject", 200}},
             true,
             1,
             {"work: FAILED, the peer Peer did not run"}},
        Case{"OneFailureAmongGoodComparisons",
             {kWork, {"other", "Other", "OtherPeer"}},
             {{"Subject", 200}, {"Peer", 100}, {"Other", 50}},
             false,
             1,
             {"work: Subject 200 ns, peer Peer 100 ns, ratio 2.00",
              "other: FAILED, the peer OtherPeer did not run"}}),
    [](const testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

// The library's own aggregates of repetitions are not taken for one more repetition.
TEST(RatioReporterTest, LeavesTheLibrarysAggregatesOut) {
  std::ostringstream out;
  RatioReporter reporter({kWork}, false);
  reporter.SetOutputStream(&out);
  reporter.SetErrorStream(&out);
  // The value lies far from the real 200 ns: taken for a repetition, it would change the median
  // and the printed line would no longer match.
  BenchmarkRun median = Made({"Subject", 5000});
  // This type sets an aggregate apart from a measured run; the name is the same for both.
  median.run_type = BenchmarkRun::RT_Aggregate;
  median.aggregate_name = "median";
  // The aggregate shares a call with a real run, so the reporter must decide run by run, not by
  // the batch.
  reporter.ReportRuns({Made({"Subject", 200}), median});
  reporter.ReportRuns({Made({"Peer", 100})});
  reporter.Finalize();

  EXPECT_EQ(reporter.failures(), 0);
  const std::vector<std::string> printed = LinesOf(out.str());
  EXPECT_NE(std::find(printed.begin(), printed.end(),
                      "work: Subject 200 ns, peer Peer 100 ns, ratio 2.00"),
            printed.end())
      << out.str();
}

}  // namespace ratio_reporter_test
}  // namespace bench
