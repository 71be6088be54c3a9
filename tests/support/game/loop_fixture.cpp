#include "tests/support/game/loop_fixture.h"

#include <fmt/format.h>

#include "game/analytics/variable_tracker.h"
#include "game/levels/level_manager.h"

namespace flockguard::test {

LoopTest::LoopTest() {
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

}  // namespace flockguard::test
