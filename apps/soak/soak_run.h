#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "apps/soak/soak_command_line.h"

namespace flockguard::soak {

// What one soak run did and met.
struct SoakReport {
  unsigned seed = 0;
  long frames = 0;
  // Times the game quit by itself and was started again.
  int restarts = 0;
  // Each scene the first time it became active, in that order.
  std::vector<std::string> scenesVisited;
  // Frames played in each scene.
  std::map<std::string, long> sceneFrames;
  int sceneChanges = 0;
  // Each level's share of the frames, and how often one was left because its share ran out.
  long framesPerLevel = 0;
  int levelsMovedOn = 0;
  int levelStarts = 0;
  int levelWins = 0;
  int levelLosses = 0;
  long eventsPosted = 0;
  std::map<std::string, int> buttonPresses;
  std::map<std::string, int> gestures;
  int errorsLogged = 0;
  // The first distinct errors logged, for the report.
  std::vector<std::string> firstErrors;
  int exitCode = 0;
};

// Plays `options.frames` frames of the game headless from a fresh temporary store, with random
// input from `options.seed`, through every level of the build list (see LevelRotation); a game
// that quits is started again in the same store.
SoakReport RunSoak(const SoakOptions& options);

void PrintReport(const SoakReport& report, std::FILE* out);

}  // namespace flockguard::soak
