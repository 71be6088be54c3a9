/*
 * Turns the arguments into options, then hands control to content validation or play; the parser
 * or the chosen mode supplies the exit code.
 */
#include <string>
#include <vector>

#include "apps/flockguard/command_line.h"
#include "apps/flockguard/game_runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  int exitCode = 0;
  const auto options = flockguard::ParseCommandLine(arguments, exitCode);
  if (!options) return exitCode;
  if (options->mode == flockguard::Options::Mode::Validate) return flockguard::Validate(*options);
  return flockguard::Play(*options);
}
