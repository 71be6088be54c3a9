/*
 * Opens windows by name through the controller and checks which body shows, which actions run and
 * what is returned. Two windows of different classes are added before each test, so a name and a
 * class can be made to disagree. The open and close actions only count their calls.
 */
#include "engine/reflect/type_builder.h"
#include "tests/support/ui/window_fixture.h"

namespace flockguard::test {

// Two window classes, for opening by class.
class ProbeWindow final : public WindowObject {
  FG_REFLECTED(ProbeWindow, WindowObject)
};
class OtherWindow final : public WindowObject {
  FG_REFLECTED(OtherWindow, WindowObject)
};

FG_DEFINE_TYPE(ProbeWindow) {}
FG_DEFINE_TYPE(OtherWindow) {}

namespace {

class WindowControllerTest : public WindowTest {
 protected:
  WindowControllerTest()
      : probe(AddWindow<ProbeWindow>("Probe")), other(AddWindow<OtherWindow>("Other")) {}

  ProbeWindow& probe;
  OtherWindow& other;
};

TEST_F(WindowControllerTest, OpeningAWindowByNameShowsItsBodyAndDeactivatingRunsTheCloseAction) {
  EXPECT_EQ(WindowController::Instance(), controller);
  int opened = 0;
  int closed = 0;
  EXPECT_TRUE(controller->OpenWindow<ProbeWindow>(
      "Probe", [&](ProbeWindow& window) { opened += &window == &probe; }, [&] { ++closed; }));
  // The action adds one only when it is given `probe` itself, so 1 means a single call with the
  // right window.
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(probe.body->activeSelf());
  EXPECT_FALSE(other.body->activeSelf());

  probe.Deactivate();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(probe.body->activeSelf());
}

TEST_F(WindowControllerTest, AnOpenActionForAnotherClassIsNotCalled) {
  int opened = 0;
  // The name alone decides which window opens: "Other" shows and the call returns true, although
  // its class does not fit the action.
  EXPECT_TRUE(controller->OpenWindow<ProbeWindow>("Other", [&](ProbeWindow&) { ++opened; }));
  EXPECT_TRUE(other.body->activeSelf());
  EXPECT_EQ(opened, 0);
  // No window has this name, so the call returns false and the error log names it.
  EXPECT_FALSE(controller->OpenWindow<OtherWindow>("Shop"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Shop"));
}

}  // namespace
}  // namespace flockguard::test
