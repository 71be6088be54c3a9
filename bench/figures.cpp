/*
 * Gathers the results of repeated benchmark runs under each benchmark's name and turns pairs of
 * them into lines with a ratio, subject over peer. Add and AddError fill the shared map; Compare
 * reads it, so it belongs after the last run has been recorded. For each pair Compare first asks
 * Problem about both sides, and only when neither has one does it fetch the numbers with Series
 * and reduce them with Median. That order matters, because Series looks names up with at(), which
 * throws for a missing benchmark or counter.
 */
#include "bench/figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace bench {
namespace {

// Takes a copy, so sorting leaves the caller's series in repetition order, which the pairwise
// ratios rely on. The values 4, 1, 2, 3 give 2.5. The list must not be empty, or middle - 1 would
// wrap around.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Two decimals, or two significant digits below 0.1, so that a small ratio does not read 0.00.
std::string RatioText(double ratio) {
  return ratio >= 0.1 ? fmt::format("{:.2f}", ratio) : fmt::format("{:.2g}", ratio);
}

std::string CounterName(const std::string& counter) {
  return counter.empty() ? "time per iteration" : fmt::format("counter \"{}\"", counter);
}

}  // namespace

// An entry comes into being only together with its first values or its first error. A benchmark
// that is found and has no error therefore has at least one repetition, and Median gets a
// non-empty list.
void Figures::Add(const std::string& benchmark, Values values) {
  benchmarks_[benchmark].values.push_back(std::move(values));
}

void Figures::AddError(const std::string& benchmark, std::string message) {
  benchmarks_[benchmark].errors.push_back(std::move(message));
}

std::optional<std::string> Figures::Problem(const std::string& role, const std::string& benchmark,
                                            const std::string& counter) const {
  const auto found = benchmarks_.find(benchmark);
  if (found == benchmarks_.end()) return fmt::format("the {} {} did not run", role, benchmark);
  const Repetitions& repetitions = found->second;
  // One failed repetition rules out the whole benchmark, even if others gave values, and the first
  // error stands for all.
  if (!repetitions.errors.empty())
    return fmt::format("the {} {} failed: {}", role, benchmark, repetitions.errors.front());
  for (std::size_t i = 0; i < repetitions.values.size(); ++i) {
    if (!repetitions.values[i].contains(counter))
      return fmt::format("the {} {} has no {} (repetition {})", role, benchmark,
                         CounterName(counter), i + 1);
  }
  return std::nullopt;
}

std::vector<double> Figures::Series(const std::string& benchmark,
                                    const std::string& counter) const {
  std::vector<double> series;
  for (const Values& values : benchmarks_.at(benchmark).values)
    series.push_back(values.at(counter));
  return series;
}

int Figures::Compare(const std::vector<Comparison>& comparisons, bool filtered,
                     std::ostream& out) const {
  int failures = 0;
  for (const Comparison& c : comparisons) {
    // If just one of the two ran, the comparison goes on to Problem and counts as a failure,
    // filter or not.
    if (filtered && !benchmarks_.contains(c.subject) && !benchmarks_.contains(c.peer)) {
      out << fmt::format("{}: not compared, the filter leaves out both {} and {}\n", c.label,
                         c.subject, c.peer);
      continue;
    }
    std::vector<std::string> problems;
    // Both sides are checked before giving up, so one line can name what is wrong with each.
    for (const auto& [role, benchmark] : {std::pair{"subject", &c.subject}, {"peer", &c.peer}}) {
      if (auto problem = Problem(role, *benchmark, c.counter)) problems.push_back(*problem);
    }
    if (!problems.empty()) {
      out << fmt::format("{}: FAILED, {}\n", c.label, fmt::join(problems, "; "));
      ++failures;
      continue;
    }
    const std::vector<double> subject = Series(c.subject, c.counter);
    const std::vector<double> peer = Series(c.peer, c.counter);
    out << fmt::format("{}: {} {:.3g} {}, peer {} {:.3g} {}, ratio {}", c.label, c.subject,
                       Median(subject), c.unit, c.peer, Median(peer), c.unit,
                       RatioText(Median(subject) / Median(peer)));
    // Repetitions taken in turns: each pair shares the machine's state of the moment.
    if (subject.size() > 1 && subject.size() == peer.size()) {
      // The line's main ratio divides the medians; these divide repetition by repetition and show
      // the spread. Subject 2, 4, 9 against peer 1, 4, 3 gives 4 / 3 = 1.33 above and 1.00 to 3.00
      // here.
      std::vector<double> ratios;
      for (std::size_t i = 0; i < subject.size(); ++i)
        ratios.push_back(subject[i] / peer[i]);
      const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
      out << fmt::format(" (medians of {} repetitions; pairwise ratios {} to {})", subject.size(),
                         RatioText(*low), RatioText(*high));
    }
    out << '\n';
  }
  return failures;
}

}  // namespace bench
