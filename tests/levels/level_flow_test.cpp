// The level flow around the popups as a player meets it in the shipped game: the consent popup
// that takes no more clicks once accepted.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "level_play.h"

namespace flockguard::test::level_flow_test {
namespace {

TEST(LevelFlow, TheConsentPopupTakesNoMoreClicksOnceAccepted) {
  LevelPlay play;
  play.options.inputScript = FG_LEVEL_SCRIPTS_DIR "/consent_accept_then_exit.json";
  // "Accept Button" at frame 60, "Exit Button" three frames later, while the popup fades out.
  std::string scene;
  ASSERT_EQ(
      play.Play("", 200, [&scene](long) { scene = engine::SceneManager::GetActiveScene().name(); }),
      0);
  EXPECT_FALSE(engine::Application::isQuitting());
  EXPECT_EQ(scene, "Level01") << "the accepted terms lead to the first level";
}

}  // namespace
}  // namespace flockguard::test::level_flow_test
