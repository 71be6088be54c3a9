#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"
#include "tests/support/game/loop_fixture.h"

namespace flockguard::test {

// A running level loop with the test's input objects, played by input scripts.
class ControlsTest : public LoopTest {
 protected:
  ControlsTest() {
    Write("Resources/Configs/InputConfig.json", R"({"$type": "InputConfig", "Sensetivity": 2})");
    Write("Resources/Configs/GameLoopDelaysConfig.json", R"({"$type": "GameLoopDelaysConfig"})");
    TemplateLevels(0, 1);
  }

  // The loop and `objects` (entries, each followed by a comma), past the loop's first frame;
  // with `started`, play has begun.
  void Arena(const std::string& objects, bool started = true) {
    Scene(objects + R"(
      {"id": "logic", "name": "Game Logic", "components": [
        {"type": "SimpleLevelGenerator", "id": "generator"},
        {"type": "LevelManager", "fields": {"Generators": [{"$ref": "generator"}]}},
        {"type": "GameStateHandler", "id": "states"},
        {"type": "GameLogic", "fields": {"States": {"$ref": "states"}}}]})");
    Step();
    if (started) EventManager::Invoke(GameStatesEM::StartGame);
  }

  // Plays the steps (a JSON array) from the next frame on.
  void Play(const std::string& steps) {
    auto loaded = engine::InputScript::Parse(R"({"steps": )" + steps + "}", "test script");
    ASSERT_TRUE(loaded) << (loaded.errors.empty() ? "" : loaded.errors[0]);
    player.reset();
    player.emplace(world, *loaded.script);
  }

  // The provider's value after each of the next `frames` frames.
  template <typename Provider>
  std::vector<float> ValuesOver(const Provider& provider, int frames) {
    std::vector<float> values;
    for (int i = 0; i < frames; ++i) {
      Step();
      values.push_back(provider.Value());
    }
    return values;
  }

  engine::Input input{world};
  std::optional<engine::InputScriptPlayer> player;
};

}  // namespace flockguard::test
