/*
 * Handles the buttons of the won-level window. The next-level and restart handlers do the same
 * thing here: they play the click sound and deactivate the window, without loading a level or
 * raising an event themselves.
 */
#include "game/popups/w_in_window.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sound_player.h"

namespace flockguard {

// These strings are the names known to reflection and differ in places from the members, as
// "CointsCount" does from cointsCount, so renaming a member does not call for changing its string.
FG_DEFINE_TYPE(WInWindow) {
  type.Field("doubleRew", &WInWindow::doubleRew)
      .Field("Star1", &WInWindow::star1)
      .Field("Star2", &WInWindow::star2)
      .Field("Star3", &WInWindow::star3)
      .Field("Star1P", &WInWindow::star1P)
      .Field("Star2P", &WInWindow::star2P)
      .Field("Star3P", &WInWindow::star3P)
      .Field("grayStar", &WInWindow::grayStar)
      .Field("collectedStar", &WInWindow::collectedStar)
      .Field("levelNumber", &WInWindow::levelNumber)
      .Field("CointsCount", &WInWindow::cointsCount)
      .Method("NextLevel", &WInWindow::NextLevel)
      .Method("RestartLevel", &WInWindow::RestartLevel)
      .Method("DoubleReward", &WInWindow::DoubleReward);
}

void WInWindow::NextLevel() {
  SoundPlayer::PlaySoundFx("Click");
  Deactivate();
}

void WInWindow::RestartLevel() {
  SoundPlayer::PlaySoundFx("Click");
  Deactivate();
}

void WInWindow::DoubleReward() {
  engine::Log::Info("Invoke ADS");
}

}  // namespace flockguard
