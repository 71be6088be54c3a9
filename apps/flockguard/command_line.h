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
};

// The options, or nothing when the program should end at once with `exitCode` (after --help, or
// a wrong option, which is reported on stderr). Refused besides what CLI11 checks: a frame time
// that is not a number, and a headless screenshot of a frame after the last one played.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments, int& exitCode);

}  // namespace flockguard
