/*
 * Checks the per-frame list of pointers, mouse and fingers together, that Input hands to
 * listeners, and two static questions about the screen. Describe() flattens a list into one
 * string, so that a whole run of frames can be compared at once.
 */
#include <string>
#include <vector>

#include "input_fixture.h"

namespace engine::test {
namespace {

std::string Describe(const std::vector<PointerSample>& samples) {
  static const char* kPhases[] = {"Down", "Held", "Up", "Hover"};
  std::string text;
  for (const PointerSample& sample : samples) {
    // The phase name is found by the enum's number, so the order of kPhases has to match the order
    // of the enum.
    text += fmt::format("[{} ({}, {}) {}]", sample.pointerId, sample.position.x, sample.position.y,
                        kPhases[static_cast<int>(sample.phase)]);
  }
  return text;
}

TEST_F(InputTest, ListenersGetEachFramesPointersAfterTheStateIsUpdated) {
  std::vector<std::string> seen;
  const int id = input.AddPointerListener([&](const std::vector<PointerSample>& samples) {
    // The statics already answer for this frame.
    seen.push_back(Describe(samples) + (Input::GetMouseButtonDown(0) ? " down" : ""));
  });
  Step();
  Mouse(InputEventKind::MouseMove, {3, 4});
  Step();
  Mouse(InputEventKind::MouseDown, {3, 4});
  Finger(InputEventKind::TouchDown, 1, {30, 40});
  Step();
  Mouse(InputEventKind::MouseUp, {3, 4});
  Finger(InputEventKind::TouchUp, 1, {30, 40});
  Step();
  // The Step after this must add nothing to seen, yet pointers() goes on being updated: the lifted
  // finger is gone from it and the mouse has passed from Up to Hover.
  input.RemovePointerListener(id);
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "",  // no mouse seen yet, no fingers
                      "[-1 (3, 4) Hover]",
                      "[-1 (3, 4) Down][1 (30, 40) Down] down",
                      "[-1 (3, 4) Up][1 (30, 40) Up]",
                  }));
  EXPECT_EQ(Describe(Input::pointers()), "[-1 (3, 4) Hover]");
}

TEST_F(InputTest, PointersAreOverTheInterfaceOnlyWhenItSaysSo) {
  Finger(InputEventKind::TouchDown, 0, {540, 960});
  Step();
  EXPECT_FALSE(Input::IsPointerOverInterface(0)) << "no interface registered: empty screen";
  // There is no Step between setting this function and the questions below, so the answer comes
  // from the function in use at the time of the call.
  Input::SetPointerOverInterface([](int pointerId) { return pointerId == 0; });
  EXPECT_TRUE(Input::IsPointerOverInterface(0));
  EXPECT_FALSE(Input::IsPointerOverInterface(PointerSample::kMousePointerId));
  Input::SetPointerOverInterface(nullptr);
  EXPECT_FALSE(Input::IsPointerOverInterface(0));
}

TEST_F(InputTest, ViewportPointsScaleWithTheScreen) {
  EXPECT_EQ(Input::ViewportToScreenPoint({0.5f, 0.25f}), Vector2(540, 480));
  input.SetScreenSize({200, 100});
  // 0.5 * 200 = 100 and 0.25 * 100 = 25; the new size counts at once, without a Step.
  EXPECT_EQ(Input::ViewportToScreenPoint({0.5f, 0.25f}), Vector2(100, 25));
}

}  // namespace
}  // namespace engine::test
