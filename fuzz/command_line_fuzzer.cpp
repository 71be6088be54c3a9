// The game's command line, one argument per line (or per NUL-separated piece).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/flockguard/command_line.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (const char c : fuzz::AsText(data, size)) {
    if (c == '\0' || c == '\n') {
      arguments.emplace_back();
    } else {
      arguments.back().push_back(c);
    }
  }
  int exitCode = -1;
  const auto options = flockguard::ParseCommandLine(arguments, exitCode);
  (void)options;
  return 0;
}
