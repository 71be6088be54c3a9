#include "apps/flockguard/game_runner.h"

#include <SDL.h>
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "apps/flockguard/game_systems.h"
#include "engine/assets/content_validator.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/layer_settings.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop_notifications.h"
#include "engine/platform/json_lines_event_log.h"
#include "engine/platform/notification_service.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "game/app/app_setup.h"
#include "game/framework/object_config.h"

namespace flockguard {
namespace {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

void ExplainHeadless(const Options& options) {
  fmt::print(stderr,
             "No display found, so there is no game window. Playing headless instead, as in:\n"
             "  flockguard --headless --frames {} --content {}\n",
             options.frames, options.content);
}

// Plays in the window until it closes: at the target frame rate with real time or, while
// recording, at the fixed frame time the headless replay will use, so it plays the same frames.
void PlayWindowed(GameSystems& systems, const Options& options) {
  engine::Application::set_urlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
      engine::Log::Warning("Cannot open {} in a browser: {}", url, SDL_GetError());
  });
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine::Application::isQuitting()) {
    SDL_Event event;
    int width = 0, height = 0;
    SDL_GetWindowSize(systems.display->window(), &width, &height);
    // The interface and the cameras work in the pixels of the game area the window shows.
    systems.input->SetScreenSize(engine::Screen::size());
    const engine::Display& display = *systems.display;
    const engine::SdlScreenMapping mapping{
        {static_cast<float>(width), static_cast<float>(height)},
        engine::Screen::size(),
        [&display](float x, float y) { return display.WindowToScreenPoint(x, y); }};
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) engine::Application::Quit();
      if (const std::optional<bool> background = engine::SdlBackgroundChange(event))
        engine::Application::SetInBackground(*background);
      if (auto translated = systems.translator.Translate(event, mapping))
        systems.input->Post(*translated);
    }
    const auto now = Clock::now();
    if (systems.recorder) {
      systems.world.Step(options.frameTime);
      std::this_thread::sleep_until(now + std::chrono::duration<double>(options.frameTime));
      continue;
    }
    systems.world.Step(std::chrono::duration<double>(now - last).count());
    last = now;
    const int rate = engine::Application::targetFrameRate();
    if (rate > 0) std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / rate));
  }
  engine::Application::set_urlOpener({});
}

// False, reported, when the recording cannot be written.
bool WriteRecording(const engine::InputRecorder& recorder, const std::string& file) {
  std::string error;
  if (!recorder.Write(file, error)) {
    fmt::print(stderr, "{}\n", error);
    return false;
  }
  fmt::print("Recorded {} input steps over {} frames to {}; replay with --headless --input {}\n",
             recorder.steps().size(), recorder.frame(), file, file);
  return true;
}

// False, reported, when a picture asked for was not written: its file could not be, or the run
// ended before its frame (a window closed early, a play without a display).
bool ScreenshotsWritten(const engine::Display& display) {
  for (const auto& failed : display.failedScreenshots())
    fmt::print(stderr, "--screenshot {}@{}: the file could not be written (see the log)\n",
               failed.path, failed.frame);
  for (const auto& pending : display.pendingScreenshots())
    fmt::print(stderr, "--screenshot {}@{}: the run ended before frame {}\n", pending.path,
               pending.frame, pending.frame);
  return display.failedScreenshots().empty() && display.pendingScreenshots().empty();
}

// However Play leaves, the store and the event log it used stop being the current ones.
struct ReleaseServicesOnExit {
  ~ReleaseServicesOnExit() {
    engine::NotificationService::Use(nullptr);
    engine::NotificationService::Reset();
    engine::SdkEvents::Use(nullptr);
    engine::Preferences::Use(nullptr);
    // Configuration assets belong to this run's content folder.
    ObjectConfig<>::ClearCache();
  }
};

// The build index of `scene` (an index or a name); nothing, reported, for one not in the list.
std::optional<int> StartScene(const std::string& scene) {
  if (scene.empty()) return 0;
  int index = -1;
  const auto [end, failure] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  if (failure != std::errc() || end != scene.data() + scene.size())
    index = engine::SceneManager::BuildIndexOfName(scene);
  if (index < 0 || index >= engine::SceneManager::sceneCountInBuildSettings()) {
    fmt::print(stderr, "--scene {}: no such scene in the build list ({} scenes)\n", scene,
               engine::SceneManager::sceneCountInBuildSettings());
    return std::nullopt;
  }
  return index;
}

}  // namespace

int Play(const Options& options, const FrameObserver& afterFrame) {
  using namespace engine;
  const bool windowed = options.mode == Options::Mode::Play && HasDisplay();
  if (options.mode == Options::Mode::Play && !windowed) ExplainHeadless(options);
  // A screenshot of a headless run is drawn without a display.
  if (!windowed && !options.screenshots.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Application::set_version(FLOCKGUARD_VERSION);
  Application::CancelQuit();

  const auto prefsPath = options.prefs.empty() ? PreferenceStore::DefaultPath("flockguard")
                                               : std::filesystem::path(options.prefs);
  // A store whose file cannot be written still gives the values it could read and keeps the
  // changes in memory; the game plays and its StoreNotice tells the player.
  std::unique_ptr<PreferenceStore> prefs = PreferenceStore::Open(prefsPath);
  Preferences::Use(prefs.get());
  const ReleaseServicesOnExit release;
  const auto eventsPath = options.events.empty() ? prefsPath.parent_path() / "events.jsonl"
                                                 : std::filesystem::path(options.events);
  // Beside the store, so the folder that keeps the store from writing keeps this log out too;
  // the game plays without it (the events still go to the game's log).
  std::unique_ptr<JsonLinesEventLog> events = JsonLinesEventLog::Open(eventsPath);
  if (!events) Log::Warning("Playing on without the event log");
  SdkEvents::Use(events.get());
  // A desktop has no notification service: what a phone would show is logged, and kept as JSON
  // lines beside the events.
  std::unique_ptr<JsonLinesEventLog> notificationLog =
      JsonLinesEventLog::Open(eventsPath.parent_path() / "notifications.jsonl");
  DesktopNotifications notifications(notificationLog.get());
  NotificationService::Use(&notifications);

  std::string error;
  std::unique_ptr<GameSystems> systems = GameSystems::Create(options, windowed, error);
  if (!systems) {
    fmt::print(stderr, "{}\n", error);
    return 1;
  }
  const std::optional<int> firstScene = StartScene(options.scene);
  if (!firstScene) return 1;
  if (!systems->scenes->LoadNow(*firstScene)) return 1;
  AppSetup::Init();

  if (windowed) {
    PlayWindowed(*systems, options);
  } else {
    long frame = 0;
    // With a picture to draw the screen is the picture's, else the reference screen; scripted
    // viewport points land on the same spot either way.
    systems->input->SetScreenSize(Screen::size());
    while (frame < options.frames && !Application::isQuitting()) {
      systems->world.Step(options.frameTime);
      ++frame;
      if (afterFrame) afterFrame(frame);
    }
    fmt::print("Played {} frames ({:.2f} s of game time); the active scene is '{}'.\n", frame,
               Time::time(), systems->world.activeScene().name());
  }
  const bool recorded = !systems->recorder || WriteRecording(*systems->recorder, options.record);
  const bool pictured = !systems->display || ScreenshotsWritten(*systems->display);
  // A run that ends in the background comes back first, so the next run starts in the foreground.
  Application::SetInBackground(false);
  systems.reset();
  return recorded && pictured ? 0 : 1;
}

int Validate(const Options& options) {
  // Layer masks in content name layers, so the names must be known before anything is read.
  std::vector<std::string> problems;
  std::string layerError;
  const auto layers = engine::LayerSettings::Load(
      std::filesystem::path(options.content) / "settings/layers.json", layerError);
  if (layers) {
    engine::LayerMask::SetSettings(*layers);
  } else {
    problems.push_back(layerError);
  }
  for (std::string& problem : engine::ValidateContent(options.content))
    problems.push_back(std::move(problem));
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
