// Where the game resumes when the stored level is no level of the build list, and what the
// loading scene does when the level it loads cannot be built: played as shipped, ten levels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/text.h"
#include "level_play.h"
#include "tests/support/engine/log_capture.h"

namespace flockguard::test {
namespace {

// A store of a player who has accepted the terms and stored `savedLevel`.
void Store(const LevelPlay& play, int savedLevel) {
  auto store = engine::PreferenceStore::Open(play.options.prefs);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetInt("LicenseAccept", 1));
  ASSERT_TRUE(store->SetInt("saved_level", savedLevel));
}

struct Fallback {
  int stored;
  const char* plays;
};

void PrintTo(const Fallback& fallback, std::ostream* out) {
  *out << "stored " << fallback.stored << ", plays " << fallback.plays;
}

class SavedLevelOutsideTheBuildList : public ::testing::TestWithParam<Fallback> {};

TEST_P(SavedLevelOutsideTheBuildList, PlaysTheNearestLevelAndSaysSo) {
  LevelPlay play;
  Store(play, GetParam().stored);
  engine::LogCapture log;
  std::string active;
  ASSERT_EQ(
      play.Play("", 120, [&](long) { active = engine::SceneManager::GetActiveScene().name(); }), 0);
  EXPECT_EQ(active, GetParam().plays);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "\"saved_level\" holds " + std::to_string(GetParam().stored)),
            1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(TenLevels, SavedLevelOutsideTheBuildList,
                         ::testing::Values(Fallback{11, "Level10"}, Fallback{0, "Level01"},
                                           Fallback{-3, "Level01"}));

TEST(LoadError, ALevelThatCannotBeBuiltIsSaidOnTheLoadingScreenWhoseButtonPlaysLevelOne) {
  LevelPlay play;
  play.EditContent("scenes/Level05.json", [](nlohmann::json& scene) {
    ObjectNamed(scene, "Session")["components"][0]["type"] = "NoSuchComponent";
  });
  Store(play, 5);
  // The script presses "First Level Button" at frame 90.
  play.options.inputScript = FG_LEVEL_SCRIPTS_DIR "/load_error_first_level.json";
  std::vector<std::string> scenes;
  std::string shown;
  ASSERT_EQ(play.Play("", 200,
                      [&](long frame) {
                        scenes.push_back(engine::SceneManager::GetActiveScene().name());
                        if (frame != 89) return;
                        const engine::World& world = engine::World::Current();
                        if (world.Find("First Level Button") == nullptr) return;
                        if (const engine::GameObject* text = world.Find("Load Error Text"))
                          shown = text->GetComponent<engine::Text>()->text;
                      }),
            0);
  EXPECT_EQ(shown, "Level 5 could not be loaded.");
  EXPECT_EQ(scenes[88], "Loading") << "the loading scene stays while its error shows";
  EXPECT_EQ(scenes.back(), "Level01");
}

}  // namespace
}  // namespace flockguard::test
