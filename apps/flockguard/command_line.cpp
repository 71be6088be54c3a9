#include "apps/flockguard/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace flockguard {

std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments, int& exitCode) {
  Options options;
  CLI::App app("Flockguard: save the little ones on their way to the finish.", "flockguard");
  bool headless = false;
  app.add_option("--content", options.content, "Content folder")->capture_default_str();
  app.add_option("--prefs", options.prefs,
                 "File of the player's stored values (default: the user's data folder)");
  app.add_option("--events", options.events,
                 "File the level events are appended to (default: beside the stored values)");
  app.add_option("--scene", options.scene,
                 "Scene to start in, by build index or name (default: the first)");
  app.add_flag("--headless", headless, "Play without a window, at a fixed frame time");
  app.add_option("--frames", options.frames, "Frames to play headless")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--frame-time", options.frameTime, "Seconds per headless or recorded frame")
      ->check(CLI::Range(1e-4, 1.0))
      ->capture_default_str();
  app.add_option("--seed", options.seed, "Seed of the random generator")->capture_default_str();
  app.add_option("--input", options.inputScript, "Input script (JSON) to play")
      ->check(CLI::ExistingFile);
  app.add_option(
      "--record", options.record,
      "Write the input played to FILE when the run ends, as an input script for "
      "--input (the window then plays at --frame-time, so a replay sees the same frames)");
  app.add_option("--screenshot", options.screenshots,
                 "Write a PNG of a frame: FILE@FRAME (may be given several times)")
      ->take_all();
  CLI::App* validate = app.add_subcommand("validate", "Check every scene, template and asset");
  validate->add_option("--content", options.content, "Content folder")->capture_default_str();

  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    exitCode = app.exit(error);
    return std::nullopt;
  }
  if (validate->parsed()) {
    options.mode = Options::Mode::Validate;
  } else if (headless) {
    options.mode = Options::Mode::Headless;
  }
  exitCode = 0;
  return options;
}

}  // namespace flockguard
