/*
 * Fills the level label of the lost-level window and handles its two actions, neither of which
 * needs Initialize to have run first.
 */
#include "game/popups/fail_window.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/audio/sound_player.h"

namespace flockguard {

FG_DEFINE_TYPE(FailWindow) {
  type.Field("_stage", &FailWindow::stage)
      .Field("_cont", &FailWindow::cont)
      .Field("_lose", &FailWindow::lose)
      .Method("Initialize", &FailWindow::Initialize)
      .Method("RestartLevel", &FailWindow::RestartLevel)
      .Method("WatchADAndContinue", &FailWindow::WatchADAndContinue);
}

void FailWindow::Initialize() {
  // A window without a label is left alone. The build index is shown as it is, with no offset: a
  // scene with build index 3 reads "Level: 3".
  if (stage)
    stage->text = "Level: " + std::to_string(engine::SceneManager::GetActiveScene().buildIndex());
}

void FailWindow::RestartLevel() {
  SoundPlayer::PlaySoundFx("Click");
  Deactivate();
}

void FailWindow::WatchADAndContinue() {
  engine::Log::Error("Invoke ADS");
}

}  // namespace flockguard
