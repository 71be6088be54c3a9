/*
 * Turns the program's arguments into Options with CLI11, which writes most values straight into
 * the fields bound to them. The headless flag, the screenshot requests and the fixed time land in
 * locals and are turned into fields after parsing. The checks made at that point throw CLI11's own
 * ValidationError, so a bad value found late is reported the same way as one the parser refuses.
 */
#include "apps/flockguard/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>

#include "engine/platform/local_clock.h"

namespace flockguard {
namespace {

// "FILE@FRAME" as given to --screenshot.
ScreenshotRequest ReadScreenshotRequest(const std::string& request) {
  const std::size_t at = request.rfind('@');
  if (at == std::string::npos || at == 0 || at + 1 == request.size())
    throw CLI::ValidationError("--screenshot", "'" + request + "' is not FILE@FRAME");
  ScreenshotRequest read{request.substr(0, at), 0};
  const char* number = request.data() + at + 1;
  const char* end = request.data() + request.size();
  // from_chars stops at the first character that does not fit the number, so `last` must reach the
  // end: 12x is refused, as are 0 and a number too big for the field.
  const auto [last, failure] = std::from_chars(number, end, read.frame);
  if (failure != std::errc() || last != end || read.frame < 1) {
    throw CLI::ValidationError("--screenshot", "'" + request + "': '" + std::string(number, end) +
                                                   "' is not a frame number from 1");
  }
  return read;
}

// CLI11's range check only compares, and every comparison with NaN is false: the game's clock
// would stand still.
void CheckFrameTime(const CLI::App& app, double frameTime) {
  if (!std::isnan(frameTime)) return;
  // The default is a number, so a NaN came from an argument and results() has an entry to quote.
  throw CLI::ValidationError("--frame-time", app.get_option("--frame-time")->results().front() +
                                                 " is not a number of seconds");
}

// A headless run ends after its frames: a picture of a later one would never be written.
std::vector<ScreenshotRequest> ReadScreenshots(const std::vector<std::string>& requests,
                                               const Options& options) {
  std::vector<ScreenshotRequest> read;
  for (const std::string& request : requests) {
    read.push_back(ReadScreenshotRequest(request));
    // Only a headless run has a last frame known beforehand. With --frames 600, frame 600 passes
    // and 601 is refused.
    if (options.mode == Options::Mode::Headless && read.back().frame > options.frames) {
      throw CLI::ValidationError(
          "--screenshot", "'" + request + "': frame " + std::to_string(read.back().frame) +
                              " comes after the last frame played (--frames " +
                              std::to_string(options.frames) + "), so it would never be written");
    }
  }
  return read;
}

std::optional<std::int64_t> ReadNow(const std::string& text) {
  // Without --now the text is empty and the time stays unset.
  if (text.empty()) return std::nullopt;
  if (std::optional<std::int64_t> ticks = engine::LocalClock::ParseLocalTime(text)) return ticks;
  throw CLI::ValidationError("--now", "'" + text +
                                          "' is not a local date and time "
                                          "YYYY-MM-DDTHH:MM:SS (e.g. 2027-01-05T10:00:00)");
}

}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments, int& exitCode) {
  Options options;
  CLI::App app("Flockguard: save the little ones on their way to the finish.", "flockguard");
  bool headless = false;
  std::vector<std::string> screenshots;
  std::string now;
  // Bound options write through references, so these variables have to outlive the parse.
  // capture_default_str puts the value held at this moment into the help text.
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
  app.add_option("--screenshot", screenshots,
                 "Write a PNG of a frame: FILE@FRAME (may be given several times)")
      ->take_all();
  app.add_option("--now", now,
                 "Fix the local wall clock at YYYY-MM-DDTHH:MM:SS for the whole run, so that "
                 "timers replay the same");
  // The subcommand has its own --content bound to the same field, so the folder can be named
  // before or after the word validate.
  CLI::App* validate = app.add_subcommand("validate", "Check every scene, template and asset");
  validate->add_option("--content", options.content, "Content folder")->capture_default_str();

  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
    // validate wins when --headless is given too.
    if (validate->parsed()) {
      options.mode = Options::Mode::Validate;
    } else if (headless) {
      options.mode = Options::Mode::Headless;
    }
    CheckFrameTime(app, options.frameTime);
    // Needs the mode set above, because the check against the last frame applies to headless runs
    // only.
    options.screenshots = ReadScreenshots(screenshots, options);
    options.now = ReadNow(now);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help as well; exit() prints the text and returns 0 for help, non-zero for
    // an error.
    exitCode = app.exit(error);
    return std::nullopt;
  }
  exitCode = 0;
  return options;
}

}  // namespace flockguard
