/*
 * Plays a set number of frames over as many game runs as that takes and gathers the results in one
 * SoakReport. An observer runs after every frame: it does the scene bookkeeping, then lets
 * RandomPlayer post input and LevelRotation move the game on. Both objects and the store last
 * across restarts, so the random stream and the level shares carry on. Wins, losses and starts are
 * read from the event log once play has ended.
 */
#include "apps/soak/soak_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "apps/flockguard/game_runner.h"
#include "apps/soak/level_rotation.h"
#include "apps/soak/random_player.h"
#include "apps/soak/temporary_store.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"

namespace flockguard::soak {
namespace {

constexpr std::size_t kErrorsKept = 5;

void CountLevelEvents(const std::filesystem::path& eventLog, SoakReport& report) {
  std::ifstream in(eventLog);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    // Each line is parsed by itself with exceptions off, so one that is not valid JSON comes back
    // discarded and is skipped.
    if (event.is_discarded() || event.value("sdk", "") != "publisher") continue;
    const std::string name = event.value("event", "");
    if (name == "level_start") ++report.levelStarts;
    // A finished level whose result is neither "win" nor "lose" adds to no count.
    if (name != "level_finished") continue;
    const std::string result = event["arguments"].value("result", "");
    if (result == "win") ++report.levelWins;
    if (result == "lose") ++report.levelLosses;
  }
}

template <typename Count>
std::string JoinCounts(const std::map<std::string, Count>& counts) {
  // Counts of 2 for drag and 5 for tap give "drag 2, tap 5", in the map's name order.
  std::string joined;
  for (const auto& [name, count] : counts)
    joined += fmt::format("{}{} {}", joined.empty() ? "" : ", ", name, count);
  return joined.empty() ? "none" : joined;
}

}  // namespace

SoakReport RunSoak(const SoakOptions& soak) {
  const TemporaryStore store(fmt::format("soak-{}", soak.seed));
  Options options = store.HeadlessOptions(soak);

  SoakReport report;
  report.seed = soak.seed;
  // Every error is counted, but only distinct messages are kept, up to kErrorsKept: one message
  // logged 20 times adds 20 to the count and one entry to the list. The listener refers to the
  // local report, so it is removed before the function returns.
  const int errorListener = engine::Log::AddListener([&report](const engine::LogEntry& entry) {
    if (entry.level != engine::LogLevel::Error) return;
    ++report.errorsLogged;
    auto& kept = report.firstErrors;
    if (kept.size() < kErrorsKept &&
        std::find(kept.begin(), kept.end(), entry.message) == kept.end())
      kept.push_back(entry.message);
  });

  RandomPlayer player(soak.seed);
  LevelRotation rotation(soak.frames);
  std::string scene;
  const FrameObserver afterFrame = [&](long) {
    ++report.frames;
    const std::string& now = engine::SceneManager::GetActiveScene().name();
    ++report.sceneFrames[now];
    if (now != scene) {
      // An empty name marks the start of a run, so the first scene after a start or restart is not
      // counted as a change.
      if (!scene.empty()) ++report.sceneChanges;
      scene = now;
      auto& visited = report.scenesVisited;
      if (std::find(visited.begin(), visited.end(), now) == visited.end()) visited.push_back(now);
    }
    player.AfterFrame();
    rotation.AfterFrame();
  };
  while (report.frames < soak.frames) {
    const long before = report.frames;
    // Each run gets only the frames still owed: if the game quits after 1200 of 3000, the next run
    // is given 1800.
    options.frames = soak.frames - report.frames;
    report.exitCode = Play(options, afterFrame);
    if (report.exitCode != 0 || report.frames == soak.frames) break;
    // A run that played no frame brings the loop no nearer its end, so starting again could go on
    // forever.
    if (report.frames == before) {
      fmt::print(stderr, "The game quit before its first frame; the soak cannot go on.\n");
      report.exitCode = 1;
      break;
    }
    ++report.restarts;
    scene.clear();
    // Events still queued were meant for the run that ended and must not reach the new one.
    player.ForgetGestures();
  }
  engine::Log::RemoveListener(errorListener);

  CountLevelEvents(store.eventLog(), report);
  report.framesPerLevel = rotation.framesPerLevel();
  report.levelsMovedOn = rotation.movesOn();
  report.eventsPosted = player.eventsPosted();
  report.buttonPresses = player.buttonPresses();
  report.gestures = player.gestures();
  return report;
}

void PrintReport(const SoakReport& report, std::FILE* out) {
  fmt::print(out, "seed: {}\n", report.seed);
  fmt::print(out, "frames played: {}\n", report.frames);
  fmt::print(out, "scenes visited ({}): {}\n", report.scenesVisited.size(),
             fmt::join(report.scenesVisited, ", "));
  fmt::print(out, "frames in each scene: {}\n", JoinCounts(report.sceneFrames));
  fmt::print(out,
             "scene changes: {} ({} to the next level after a share of {} frames), restarts "
             "after a quit: {}\n",
             report.sceneChanges, report.levelsMovedOn, report.framesPerLevel, report.restarts);
  fmt::print(out, "level events: {} (started {}, won {}, lost {})\n",
             report.levelStarts + report.levelWins + report.levelLosses, report.levelStarts,
             report.levelWins, report.levelLosses);
  fmt::print(out, "input events posted: {}; gestures: {}\n", report.eventsPosted,
             JoinCounts(report.gestures));
  fmt::print(out, "buttons pressed: {}\n", JoinCounts(report.buttonPresses));
  fmt::print(out, "errors logged: {}\n", report.errorsLogged);
  for (const std::string& error : report.firstErrors)
    fmt::print(out, "  {}\n", error);
  fmt::print(out, "exit code: {}\n", report.exitCode);
}

}  // namespace flockguard::soak
