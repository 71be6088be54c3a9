/*
 * Builds the parts of a run from the command line's options, each after the parts it is made from.
 * The world and the assets come first, then scenes, physics, input, events and sound, and last the
 * optional display, script and recorder. A failure handled here puts its reason in `error` and
 * returns null, which destroys what was built so far. Optional parts that were not asked for stay
 * empty, so users of the result have to test for them.
 */
#include "apps/flockguard/game_systems.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/assets/build_list.h"
#include "engine/input/input_settings.h"
#include "engine/render/screenshot.h"

namespace flockguard {
namespace {

bool RecordingPathUsable(const std::filesystem::path& file, std::string& error) {
  std::error_code failure;
  if (std::filesystem::is_directory(file, failure)) {
    error = fmt::format("--record {}: that is a folder; name the file to write", file.string());
    return false;
  }
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), failure);
  if (failure) {
    error = fmt::format("--record {}: cannot make the folder {}: {}", file.string(),
                        file.parent_path().string(), failure.message());
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<GameSystems> GameSystems::Create(const Options& options, bool windowed,
                                                 std::string& error) {
  std::unique_ptr<GameSystems> systems(new GameSystems(options.content));
  // Seeded before the systems below are made, so equal seeds give them the same random state to
  // start from.
  systems->world.random().InitState(options.seed);
  if (options.now) systems->clock.emplace(*options.now);
  std::optional<std::vector<std::string>> buildList = engine::LoadBuildList(systems->assets, error);
  if (!buildList) return nullptr;
  systems->scenes.emplace(systems->world, systems->source, *buildList);
  systems->physics.emplace(systems->world,
                           engine::PhysicsWorld::Options{
                               {0, -9.81f, 0}, systems->assets.root() / "settings/layers.json"});

  std::optional<engine::InputSettings> settings = engine::LoadInputSettings(systems->assets);
  if (!settings) {
    // This loader is not handed `error`, so the text is set here.
    error = "the input settings could not be read (see the errors above)";
    return nullptr;
  }
  systems->input.emplace(systems->world, std::move(*settings));
  systems->events.emplace(systems->world);
  systems->audio.emplace(systems->world,
                         windowed ? engine::AudioOutput::Device : engine::AudioOutput::Silent);

  if (windowed || !options.screenshots.empty()) {
    // Display reports failure by throwing; callers of Create get it as text like the other
    // failures.
    try {
      systems->display = std::make_unique<engine::Display>(systems->world);
    } catch (const std::exception& failure) {
      error = fmt::format("no game window: {}", failure.what());
      return nullptr;
    }
  }
  // If there is any request, the display above exists, windowed or not.
  for (const ScreenshotRequest& request : options.screenshots)
    engine::Screenshot::SaveAtFrame(request.file, request.frame);
  if (!options.inputScript.empty()) {
    engine::InputScript::LoadResult loaded = engine::InputScript::LoadFile(options.inputScript);
    if (!loaded.script) {
      // Lists every problem the loader found, one per line.
      for (const std::string& problem : loaded.errors)
        error += problem + "\n";
      return nullptr;
    }
    systems->script.emplace(systems->world, std::move(*loaded.script));
  }
  if (!options.record.empty()) {
    // Found out now rather than after a long play.
    if (!RecordingPathUsable(options.record, error)) return nullptr;
    // Made from the input system, so it has to come after it.
    systems->recorder.emplace(systems->world, *systems->input);
  }
  return systems;
}

}  // namespace flockguard
