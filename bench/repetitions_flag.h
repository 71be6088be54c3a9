#pragma once

#include <vector>

namespace bench {

// Takes every --benchmark_repetitions=N out of `arguments`, the last one setting `repetitions`.
// False, with a message on stderr, when an N is not a whole number above 0.
bool TakeRepetitions(std::vector<char*>& arguments, int& repetitions);

}  // namespace bench
