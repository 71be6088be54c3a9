/*
 * Opens the in-scene win and fail windows by name through the controller and calls their button
 * methods directly. A press must run the close callback handed to OpenWindow, add one click and
 * deactivate the window's body.
 */
#include <functional>

#include "engine/ui/text.h"
#include "game/popups/fail_window.h"
#include "game/popups/w_in_window.h"
#include "tests/support/ui/window_fixture.h"

namespace flockguard::test {
namespace {

class GameWindowTest : public WindowTest {
 protected:
  GameWindowTest() : win(AddWindow<WInWindow>("Win")), fail(AddWindow<FailWindow>("Fail")) {}

  WInWindow& win;
  FailWindow& fail;
};

// Each button of the in-scene windows plays "Click" and switches its window off.
TEST_F(GameWindowTest, TheButtonsClickAndRunTheCloseAction) {
  const struct {
    const char* window;
    std::function<void()> press;
  } cases[] = {
      {"Fail", [this] { fail.RestartLevel(); }},
      {"Win", [this] { win.NextLevel(); }},
      {"Win", [this] { win.RestartLevel(); }},
  };
  // Runs on across the cases while `closed` starts again at 0, so after the third press three
  // clicks are expected but one close. "Win" is opened twice, which also shows it can reopen after
  // closing.
  int clicks = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.window);
    int closed = 0;
    ASSERT_TRUE(controller->OpenWindow<WindowObject>(each.window, {}, [&] { ++closed; }));
    WindowObject* window = controller->FindWindow(each.window);
    EXPECT_TRUE(window->body->activeSelf());
    each.press();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Clicks(), ++clicks);
    EXPECT_FALSE(window->body->activeSelf());
  }
}

TEST_F(GameWindowTest, TheFailWindowNamesTheLevel) {
  engine::Text& stage = fail.gameObject().AddComponent<engine::Text>();
  // Set before Initialize, which fills the label.
  fail.stage = &stage;
  fail.Initialize();
  EXPECT_EQ(stage.text, "Level: 2");
}

}  // namespace
}  // namespace flockguard::test
