#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/flockguard/game_runner.h"
#include "engine/core/ref.h"
#include "game/ui/popup.h"

namespace flockguard::test {

// Plays the shipped game headless, as `flockguard --headless` does, from a copy of the content
// folder that a test may edit first, with a fresh store and event log of its own.
class LevelPlay {
 public:
  LevelPlay();
  ~LevelPlay();
  LevelPlay(const LevelPlay&) = delete;
  LevelPlay& operator=(const LevelPlay&) = delete;

  // Changes one JSON file of the copied content in place.
  void EditContent(const std::string& path, const std::function<void(nlohmann::json&)>& edit);
  // Plays `frames` frames starting in `scene` (empty: scene 0); returns the exit code.
  int Play(const std::string& scene, long frames, const FrameObserver& afterFrame = {});

  // The SDK events the run logged, in order, as "sdk.event" plus ":result" or ":status".
  std::vector<std::string> EventNames() const;
  std::vector<nlohmann::json> Events() const;

  Options options;

 private:
  std::filesystem::path folder_;
};

// A popup's template name: its object's name without "(Clone)"; "(gone)" once destroyed.
std::string PopupName(const engine::Ref<Popup>& popup);

// The text of the Text on `path` under the open popup named `popup` of the level's screen;
// nothing while there is no such popup or the object is hidden.
std::optional<std::string> PopupText(const std::string& popup, const std::string& path);

// The object entry named `name` of a scene document; throws when there is none.
nlohmann::json& ObjectNamed(nlohmann::json& scene, const std::string& name);

}  // namespace flockguard::test
