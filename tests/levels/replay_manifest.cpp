/*
 * Turns the JSON files of the replays folder and the build list into plain values, read from disk
 * anew at each call. The two lists meet by scene name: a manifest states its own, while a build
 * list entry is a path cut down to its file stem. Replays come out sorted by that name, scenes in
 * the order of the build list.
 */
#include "replay_manifest.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace flockguard::test {

void PrintTo(const Replay& replay, std::ostream* out) {
  *out << replay.manifest;
}

std::vector<Replay> LoadReplays() {
  std::vector<Replay> replays;
  if (!std::filesystem::is_directory(kReplays)) return replays;
  for (const auto& entry : std::filesystem::directory_iterator(kReplays)) {
    if (entry.path().extension() != ".json") continue;
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // and is skipped below.
    const nlohmann::json document =
        nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false);
    // Input scripts live beside the manifests; a manifest names its scene.
    if (!document.is_object() || !document.contains("scene")) continue;
    Replay replay;
    replay.manifest = entry.path().filename().string();
    replay.scene = document.at("scene").get<std::string>();
    replay.winInput = document.at("win").at("input").get<std::string>();
    replay.winFrames = document.at("win").at("frames").get<long>();
    replay.lossFrames = document.at("withoutInput").at("frames").get<long>();
    replay.withoutInputEnds = document.at("withoutInput").at("ends").get<std::string>();
    replays.push_back(std::move(replay));
  }
  // A directory is listed in no set order, so sorting keeps runs alike.
  std::sort(replays.begin(), replays.end(),
            [](const Replay& a, const Replay& b) { return a.scene < b.scene; });
  return replays;
}

std::vector<std::string> BuildListScenes() {
  const nlohmann::json build = nlohmann::json::parse(std::ifstream(FG_CONTENT_DIR "/build.json"));
  std::vector<std::string> scenes;
  for (const auto& scene : build.at("scenes"))
    scenes.push_back(std::filesystem::path(scene.get<std::string>()).stem().string());
  return scenes;
}

}  // namespace flockguard::test
