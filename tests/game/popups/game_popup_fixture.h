#pragma once

#include <string>
#include <vector>

#include "game/framework/dispose_container.h"
#include "game/popups/game_screen.h"
#include "tests/support/ui/popup_fixture.h"

namespace flockguard::test {

// The popup fixture with the game's popup templates in the PopupsConfig (those standing over
// play hold the game time, as the shipped ones do), level scenes with the
// game's screens, and the "Pause", "Restart" and "NextLevel" events raised while the test runs.
class GamePopupTest : public PopupTest {
 protected:
  GamePopupTest();
  ~GamePopupTest() override;

  // Writes the scenes, each with a GameScreen (a LoaderScreen with `loader`), and loads `first`;
  // with `session`, each also has a session whose start asks for the start popup.
  void LoadLevels(int first = 2, bool session = false, bool loader = false);

  GameScreen& Screen() const;
  std::vector<std::string> Raised() const { return raised_; }
  void PressPointer();
  void ReleasePointer();

 private:
  std::vector<std::string> raised_;
  std::vector<DisposeContainer> subscriptions_;
};

}  // namespace flockguard::test
