#pragma once

#include <vector>

#include "bench/comparison.h"

namespace bench {

// main() of a benchmark program whose figures are reported beside their peers. Returns non-zero
// when a comparison cannot be made (a side did not run, failed or lacks its counter) or when
// the filter matches nothing.
int RunWithComparisons(int argc, char** argv, std::vector<Comparison> comparisons);

}  // namespace bench
