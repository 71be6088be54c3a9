#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flockguard {

// A PNG of the game area, written once frame `frame` (from 1) has been drawn.
struct ScreenshotRequest {
  std::string file;
  std::int64_t frame = 0;
};

struct Options {
  enum class Mode { Play, Headless, Validate };
  Mode mode = Mode::Play;
  std::string content = "content";
  std::string prefs;   // empty: the user's data folder
  std::string events;  // SDK event log; empty: events.jsonl beside the stored values
  std::string scene;   // scene to start in, by build index or name; empty: scene 0
  long frames = 600;
  double frameTime = 1.0 / 60.0;
  unsigned seed = 1;
  std::string inputScript;  // played as if a player touched and typed it
  std::string record;       // the input applied is written here as an input script at the end
  // --screenshot FILE@FRAME, each rendered offscreen when headless.
  std::vector<ScreenshotRequest> screenshots;
  // --now: the local wall clock stands at this moment (100 ns ticks since 0001-01-01) for the
  // whole run; none: the device's clock.
  std::optional<std::int64_t> now;
};

// The options, or nothing when the program should end at once with `exitCode` (after --help, or
// a wrong option, which is reported on stderr). Refused besides what CLI11 checks: a frame time
// that is not a number, a headless screenshot of a frame after the last one played, and a --now
// that is no local time.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments, int& exitCode);

}  // namespace flockguard
