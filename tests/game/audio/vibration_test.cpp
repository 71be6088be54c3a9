/*
 * Follows a vibration peek from the static call, or from an action, past the stored switch to the
 * backend that the configuration names. The recording backend counts the peeks it receives. The
 * configuration must be written before its first use, since that is when it is looked up.
 */
#include "game/audio/vibration.h"

#include "game/actions/once_action.h"
#include "game/audio/recording_vibration_backend.h"
#include "game/audio/vibrate_action.h"
#include "game/audio/vibration_config.h"
#include "tests/support/game/save_fixture.h"
#include "tests/support/game/sound_fixture.h"

namespace flockguard::test {
namespace {

using VibrationTest = SaveTest;

TEST_F(VibrationTest, APeekGoesToTheConfiguredBackendOnce) {
  Write("Resources/Configs/VibrationConfig.json",
        R"({"$type": "VibrationConfig", "Vibration": {"$type": "RecordingVibrationBackend"}})");
  Vibration::VibratePeek();
  // Asking for the configuration after the peek must return the same backend that took it, or the
  // count would be 0. The cast gives null for a missing backend or one of another type.
  auto* backend =
      dynamic_cast<RecordingVibrationBackend*>(VibrationConfig::Instance().vibration.get());
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->peeks, 1);
}

TEST_F(VibrationTest, TheSwitchStoredOffStopsThePeeksAndOnAgainLetsThemThrough) {
  Write("Resources/Configs/VibrationConfig.json",
        R"({"$type": "VibrationConfig", "Vibration": {"$type": "RecordingVibrationBackend"}})");
  auto* backend =
      dynamic_cast<RecordingVibrationBackend*>(VibrationConfig::Instance().vibration.get());
  ASSERT_NE(backend, nullptr);
  Vibration::SetVibrationEnabled(false);
  // Off is stored as 0, and the peek that follows stops before the backend.
  EXPECT_EQ(store->GetInt(Vibration::VibrationActiveKey, -1), 0);
  Vibration::VibratePeek();
  EXPECT_EQ(backend->peeks, 0);
  Vibration::SetVibrationEnabled(true);
  Vibration::VibratePeek();
  EXPECT_EQ(backend->peeks, 1);
}

TEST_F(VibrationTest, WithoutABackendNothingHappens) {
  // The configuration exists but names no backend, which is an accepted setup: the peek is dropped
  // without an exception or a logged error.
  Write("Resources/Configs/VibrationConfig.json", R"({"$type": "VibrationConfig"})");
  EXPECT_NO_THROW(Vibration::VibratePeek());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(VibrationTest, AMissingConfigRaisesTheRegistrysError) {
  // No file is written here. Unlike a missing backend, a missing configuration is an error that
  // reaches the caller.
  EXPECT_THROW(Vibration::VibratePeek(), ConfigError);
}

using VibrateActionTest = SoundTest;

TEST_F(VibrateActionTest, AnActionWrappingItFiresItAsItFiresAnyAction) {
  Write("Resources/Configs/VibrationConfig.json",
        R"({"$type": "VibrationConfig", "Vibration": {"$type": "RecordingVibrationBackend"}})");
  engine::GameObject& object = world.CreateGameObject("Mine");
  auto& once = object.AddComponent<OnceAction>();
  // The vibrate action sits on the same object and is reached only through the wrapper, which lets
  // the first of the two calls through, hence one peek.
  once.action = &object.AddComponent<VibrateAction>();
  once.Fire();
  once.Fire();
  auto* backend =
      dynamic_cast<RecordingVibrationBackend*>(VibrationConfig::Instance().vibration.get());
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->peeks, 1);
}

}  // namespace
}  // namespace flockguard::test
