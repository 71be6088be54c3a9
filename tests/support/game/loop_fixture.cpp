/*
 * Sets up level-loop tests on top of the session fixture: the run state is reset around each test,
 * and scenes, level templates and their config are written as JSON into the scratch content
 * folder. Scene() loads what it writes, while TemplateLevels() only writes files, so it belongs
 * before the code that reads the config. The joystick is put together from components, with no
 * JSON.
 */
#include "tests/support/game/loop_fixture.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/analytics/variable_tracker.h"
#include "game/levels/level_manager.h"

namespace flockguard::test {

LoopTest::LoopTest() {
  // This state is static and outlives the fixture, so it is cleared here as well as in the
  // destructor: a test neither inherits a run nor leaves one behind.
  LevelManager::ResetRun();
  VariableTracker::Reset();
}

LoopTest::~LoopTest() {
  LevelManager::ResetRun();
  VariableTracker::Reset();
}

void LoopTest::Scene(const std::string& objects) {
  Write("scenes/Arena.json", fmt::format(R"({{"scene": "Arena", "objects": [{}]}})", objects));
  scenes.emplace(world, source, std::vector<std::string>{"scenes/Arena.json"});
  // A failed ASSERT_TRUE leaves only this function; the test body goes on after the call.
  ASSERT_TRUE(scenes->LoadNow(0));
}

void LoopTest::TemplateLevels(int tutorials, int mains) {
  std::string tutorialList;
  std::string mainList;
  const auto add = [&](const std::string& name, std::string& list) {
    Write("templates/levels/" + name + ".json",
          fmt::format(R"({{"template": "{0}", "objects": [{{"id": "root", "name": "{0}"}}]}})",
                      name));
    Write("levels/" + name + ".json", fmt::format(R"({{"$type": "TemplateLevelData",
                          "Template": {{"$asset": "templates/levels/{}.json"}}}})",
                                                  name));
    // The separator goes before each entry but the first, as JSON allows no trailing comma. With
    // no levels the list stays empty and the config gets [].
    list += fmt::format(R"({}{{"$asset": "levels/{}.json"}})", list.empty() ? "" : ", ", name);
  };
  for (int i = 0; i < tutorials; ++i)
    add(fmt::format("Tutorial{}", i), tutorialList);
  for (int i = 0; i < mains; ++i)
    add(fmt::format("Main{}", i), mainList);
  Write("Resources/Configs/LevelsConfig.json",
        fmt::format(R"({{"$type": "LevelsConfig", "Tutorial": [{}], "Main": [{}]}})", tutorialList,
                    mainList));
}

engine::Joystick& LoopTest::MakeStick() {
  engine::GameObject& canvas = engine::GameObject::Create("Stick Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  engine::GameObject& base = engine::GameObject::Create("Stick");
  base.transform().SetParent(&canvas.transform(), false);
  auto& rect = base.AddComponent<engine::RectTransform>();
  rect.sizeDelta = {400, 400};
  rect.anchoredPosition = {0, -600};
  base.AddComponent<engine::Image>();
  return base.AddComponent<engine::Joystick>();
}

}  // namespace flockguard::test
