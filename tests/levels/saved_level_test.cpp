// Where the game resumes when the stored level is no level of the build list: played as shipped,
// ten levels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/platform/preference_store.h"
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

}  // namespace
}  // namespace flockguard::test
