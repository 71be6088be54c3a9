/*
 * Binds each option to a SoakOptions field with CLI11, parses the arguments, then makes the one
 * check that spans two options. The struct's initial values are the defaults, and each early end
 * sets exitCode before returning nothing.
 */
#include "apps/soak/soak_command_line.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

namespace flockguard::soak {

std::optional<SoakOptions> ParseSoakCommandLine(const std::vector<std::string>& arguments,
                                                int& exitCode) {
  SoakOptions options;
  CLI::App app(
      "Plays the game headless with random input from a seed, or loads its levels over and over "
      "to watch the memory.",
      "flockguard-soak");
  app.add_option("--seed", options.seed, "Seed of the random input; the same seed replays a run")
      ->capture_default_str();
  app.add_option("--frames", options.frames,
                 "Frames to play, shared out over the build list so that every level is played")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--content", options.content, "Content folder")->capture_default_str();
  // Zero is refused here, so loads stays 0 only when the option is left out, and that selects
  // playing.
  app.add_option("--loads", options.loads,
                 "Load this many levels in a row instead of playing, printing the resident memory")
      ->check(CLI::PositiveNumber);
  app.add_option("--report-every", options.reportEvery,
                 "Loads between memory readings; the first reading is the baseline")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();

  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws for --help; exit prints the help or the error and returns the matching
    // code, 0 for help.
    exitCode = app.exit(error);
    return std::nullopt;
  }
  // With --loads 50 and the default interval of 100, no load number would be a multiple of the
  // interval.
  if (options.loads > 0 && options.reportEvery > options.loads) {
    fmt::print(stderr, "--report-every {} is more than --loads {}: there would be no reading\n",
               options.reportEvery, options.loads);
    exitCode = 2;
    return std::nullopt;
  }
  exitCode = 0;
  return options;
}

}  // namespace flockguard::soak
