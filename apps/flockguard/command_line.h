#pragma once

#include <optional>
#include <string>
#include <vector>

namespace flockguard {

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
  // FILE@FRAME each: a PNG of that frame, rendered offscreen when headless.
  std::vector<std::string> screenshots;
};

// The options, or nothing when the program should end at once with `exitCode` (after --help, or
// a wrong option, which is reported on stderr).
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments, int& exitCode);

}  // namespace flockguard
