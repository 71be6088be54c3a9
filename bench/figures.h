#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bench/comparison.h"

namespace bench {

// What each benchmark of a program gave, repetition by repetition: its time per iteration (under
// the empty counter name) and its counters, or the error that stopped it. A comparison is made
// from the medians of the repetitions, or it fails naming what is missing; a figure of nothing
// is never printed.
class Figures {
 public:
  using Values = std::map<std::string, double>;

  void Add(const std::string& benchmark, Values values);
  void AddError(const std::string& benchmark, std::string message);

  // One line per comparison on `out`: the medians and their ratio, or what keeps it from being
  // made. With `filtered`, a comparison neither of whose benchmarks ran was left out by the
  // filter on purpose: it gets a note and is no failure. Returns the number of failures.
  int Compare(const std::vector<Comparison>& comparisons, bool filtered, std::ostream& out) const;

 private:
  struct Repetitions {
    std::vector<Values> values;
    std::vector<std::string> errors;
  };

  // What is wrong with `benchmark` as the `role` of a comparison of `counter`, if anything.
  std::optional<std::string> Problem(const std::string& role, const std::string& benchmark,
                                     const std::string& counter) const;
  // The counter's value in each repetition; Problem has found them all present.
  std::vector<double> Series(const std::string& benchmark, const std::string& counter) const;

  std::map<std::string, Repetitions> benchmarks_;
};

}  // namespace bench
