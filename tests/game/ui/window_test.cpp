#include "engine/ui/text.h"
#include "game/ui/fail_window.h"
#include "game/ui/w_in_window.h"
#include "game/ui/window_controller.h"
#include "popup_fixture.h"

namespace flockguard::test {
namespace {

class WindowTest : public PopupTest {
 protected:
  WindowTest() {
    LoadLevels();
    engine::World::Batch batch(world);
    controller = &world.CreateGameObject("Windows").AddComponent<WindowController>();
    win = &AddWindow<WInWindow>("Win");
    fail = &AddWindow<FailWindow>("Fail");
  }

  template <typename T>
  T& AddWindow(const std::string& name) {
    engine::GameObject& object =
        world.CreateGameObject(name, &controller->gameObject().transform());
    T& window = object.AddComponent<T>();
    engine::GameObject& body = world.CreateGameObject(name + " Body", &object.transform());
    body.SetActive(false);
    window.body = &body;
    controller->windows.emplace_back(&window);
    return window;
  }

  WindowController* controller = nullptr;
  WInWindow* win = nullptr;
  FailWindow* fail = nullptr;
};

TEST_F(WindowTest, OpeningAWindowByNameShowsItsBodyAndDeactivatingRunsTheCloseAction) {
  EXPECT_EQ(WindowController::Instance(), controller);
  int opened = 0;
  int closed = 0;
  EXPECT_TRUE(controller->OpenWindow<FailWindow>(
      "Fail", [&](FailWindow& window) { opened += &window == fail; }, [&] { ++closed; }));
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(fail->body->activeSelf());
  EXPECT_FALSE(win->body->activeSelf());

  fail->RestartLevel();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(fail->body->activeSelf());
}

TEST_F(WindowTest, AnOpenActionForAnotherClassIsNotCalled) {
  int opened = 0;
  EXPECT_TRUE(controller->OpenWindow<FailWindow>("Win", [&](FailWindow&) { ++opened; }));
  EXPECT_TRUE(win->body->activeSelf());
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(controller->OpenWindow<WInWindow>("Shop"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Shop"));
}

TEST_F(WindowTest, TheFailWindowNamesTheLevel) {
  engine::Text& stage = fail->gameObject().AddComponent<engine::Text>();
  fail->_stage = &stage;
  fail->Initialize();
  EXPECT_EQ(stage.text, "Level: 2");
}

}  // namespace
}  // namespace flockguard::test
