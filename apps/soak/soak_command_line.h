#pragma once

#include <optional>
#include <string>
#include <vector>

namespace flockguard::soak {

struct SoakOptions {
  unsigned seed = 1;
  long frames = 3000;
  std::string content = "content";
  // Non-zero: instead of playing, load this many levels in a row and watch the memory.
  int loads = 0;
  int reportEvery = 100;
};

// The options, or nothing when the program should end at once with `exitCode` (after --help, or
// a wrong option, which is reported on stderr).
std::optional<SoakOptions> ParseSoakCommandLine(const std::vector<std::string>& arguments,
                                                int& exitCode);

}  // namespace flockguard::soak
