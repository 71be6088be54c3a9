#include "apps/flockguard/game_runner.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

#include "engine/assets/asset_database.h"
#include "engine/assets/build_list.h"
#include "engine/assets/content_validator.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"

namespace flockguard {
namespace {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Says why a windowed start plays headless instead, and how to ask for that directly.
void ExplainHeadless(const Options& options) {
  if (!HasDisplay()) {
    fmt::print(stderr, "No display found, so there is no game window.\n");
  } else {
    fmt::print(stderr, "This build has no game window yet.\n");
  }
  fmt::print(stderr,
             "Playing headless instead, as in:\n"
             "  flockguard --headless --frames {} --content {}\n",
             options.frames, options.content);
}

}  // namespace

int Play(const Options& options) {
  using namespace engine;
  if (options.mode == Options::Mode::Play) ExplainHeadless(options);
  Application::set_version(FLOCKGUARD_VERSION);

  const auto prefsPath = options.prefs.empty() ? PreferenceStore::DefaultPath("flockguard")
                                               : std::filesystem::path(options.prefs);
  std::unique_ptr<PreferenceStore> prefs = PreferenceStore::Open(prefsPath);
  if (!prefs) {
    fmt::print(stderr, "Cannot open the player's stored values at {}\n", prefsPath.string());
    return 1;
  }
  Preferences::Use(prefs.get());

  World world;
  world.random().InitState(options.seed);
  AssetDatabase assets(options.content);
  std::string error;
  std::optional<std::vector<std::string>> buildList = LoadBuildList(assets, error);
  if (!buildList) {
    fmt::print(stderr, "{}\n", error);
    return 1;
  }
  JsonSceneSource source(assets);
  SceneManager scenes(world, source, *buildList);
  if (!scenes.LoadNow(0)) return 1;

  long frame = 0;
  for (; frame < options.frames && !Application::isQuitting(); ++frame)
    world.Step(options.frameTime);
  fmt::print("Played {} frames ({:.2f} s of game time); the active scene is '{}'.\n", frame,
             Time::time(), world.activeScene().name());
  Preferences::Use(nullptr);
  return 0;
}

int Validate(const Options& options) {
  const std::vector<std::string> problems = engine::ValidateContent(options.content);
  for (const std::string& problem : problems)
    fmt::print("{}\n", problem);
  if (problems.empty()) {
    fmt::print("{}: no problems found\n", options.content);
    return 0;
  }
  fmt::print("{}: {} problem{} found\n", options.content, problems.size(),
             problems.size() == 1 ? "" : "s");
  return 1;
}

}  // namespace flockguard
