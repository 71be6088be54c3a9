/*
 * Checks and strips the repetitions flag; the caller's list is replaced only once every argument
 * has passed, so a failure leaves it whole.
 */
#include "bench/repetitions_flag.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>
#include <utility>

namespace bench {

bool TakeRepetitions(std::vector<char*>& arguments, int& repetitions) {
  constexpr std::string_view kFlag = "--benchmark_repetitions=";
  std::vector<char*> kept;
  for (char* argument : arguments) {
    const std::string_view text = argument;
    if (!text.starts_with(kFlag)) {
      kept.push_back(argument);
      continue;
    }
    const std::string_view number = text.substr(kFlag.size());
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character that does not fit: "5x" gives 5 with `end` short of
    // the text. Empty or overflowing numbers set `error`.
    if (error != std::errc() || end != number.data() + number.size() || value < 1) {
      fmt::print(stderr, "{}: the number of repetitions must be a whole number above 0\n", text);
      return false;
    }
    repetitions = value;
  }
  arguments = std::move(kept);
  return true;
}

}  // namespace bench
