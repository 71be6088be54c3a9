#pragma once

#include <memory>
#include <optional>
#include <string>

#include "apps/flockguard/command_line.h"
#include "engine/anim/animation_system.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/json_scene_source.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script_player.h"
#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/local_clock.h"
#include "engine/render/display.h"
#include "engine/render/render_world.h"
#include "engine/rx/timer_scheduler.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"

namespace flockguard {

// Everything one run of the game needs, made in dependency order and torn down in reverse.
// Make it with Create, which reports what is missing instead of throwing.
struct GameSystems {
  static std::unique_ptr<GameSystems> Create(const Options& options, bool windowed,
                                             std::string& error);

  std::optional<engine::LocalClock::Fixed> clock;  // --now
  engine::World world;
  engine::AssetDatabase assets;
  engine::JsonSceneSource source{assets};
  std::optional<engine::SceneManager> scenes;
  std::optional<engine::PhysicsWorld> physics;
  std::optional<engine::Input> input;
  engine::RenderWorld render{world};
  std::optional<engine::EventSystem> events;
  std::optional<engine::AudioMixer> audio;
  engine::TweenManager tweens{world};
  engine::TimerScheduler timers{world};
  engine::AnimationSystem animation{world};
  std::unique_ptr<engine::Display> display;  // none headless, unless a screenshot is asked for
  std::optional<engine::InputScriptPlayer> script;
  std::optional<engine::InputRecorder> recorder;  // written by the runner when the run ends
  engine::SdlInputTranslator translator;

 private:
  explicit GameSystems(const std::string& content) : assets(content) {}
};

}  // namespace flockguard
