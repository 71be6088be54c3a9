#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace flockguard::test {

// The folder of the level replays: manifests and the input scripts they name.
inline const std::filesystem::path kReplays = FG_LEVEL_SCRIPTS_DIR "/replays";

// One manifest of replays/: a level's winning play and how it ends without the player.
struct Replay {
  std::string manifest;  // file name, for messages
  std::string scene;
  std::string winInput;  // beside the manifest
  long winFrames = 0;
  long lossFrames = 0;
  std::string withoutInputEnds;
};

void PrintTo(const Replay& replay, std::ostream* out);

// Every manifest of replays/, by scene name.
std::vector<Replay> LoadReplays();

// The scene names of the shipped build list, in order (the loading scene first).
std::vector<std::string> BuildListScenes();

}  // namespace flockguard::test
