/*
 * Checks how posted input events turn into the state that game code reads frame by frame. Tests
 * post events, call Step() to let the input stage apply them, and then read the Input statics;
 * without a Step() the statics do not change. A table of controls puts a mouse button, a key and a
 * finger through the same press and release sequences, and the other tests cover touch phases, the
 * mouse acting as a touch, unknown names and reads with no Input at all.
 */
#include <functional>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace engine::test {
namespace {

// One control, pressed and released through events, read back through the statics.
struct Control {
  std::string name;
  std::function<void(Input&, bool down)> post;
  std::function<bool()> held, down, up;
};

class ControlFrames : public InputTest {
 protected:
  // Posting needs the Input instance, while the reads go through the statics and capture nothing.
  // The finger's reads check the count first, because GetTouch(0) with no touches logs an error.
  std::vector<Control> Controls() {
    return {
        {"mouse 1",
         [](Input& in, bool down) {
           in.Post(InputEvent::Mouse(down ? InputEventKind::MouseDown : InputEventKind::MouseUp,
                                     {5, 5}, 1));
         },
         [] { return Input::GetMouseButton(1); }, [] { return Input::GetMouseButtonDown(1); },
         [] { return Input::GetMouseButtonUp(1); }},
        {"key left ctrl",
         [](Input& in, bool down) {
           in.Post(InputEvent::Key(down ? InputEventKind::KeyDown : InputEventKind::KeyUp,
                                   "left ctrl"));
         },
         [] { return Input::GetKey("left ctrl"); }, [] { return Input::GetKeyDown("left ctrl"); },
         [] { return Input::GetKeyUp("left ctrl"); }},
        {"finger 3",
         [](Input& in, bool down) {
           in.Post(InputEvent::Touch(down ? InputEventKind::TouchDown : InputEventKind::TouchUp, 3,
                                     {7, 9}));
         },
         [] { return Input::touchCount() == 1 && !Ending(Input::GetTouch(0).phase); },
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began; },
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended; }},
    };
  }

  // An ended or cancelled touch is still listed for one more frame, so being in the list does not
  // mean that the finger is held.
  static bool Ending(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  }

  // "HDU" flags of a control after each step.
  static std::string Flags(const Control& control) {
    // The first piece is made a std::string because two string literals cannot be joined with +.
    return std::string(control.held() ? "H" : "-") + (control.down() ? "D" : "-") +
           (control.up() ? "U" : "-");
  }
};

// The controls share one Input, so each has to be fully released, as the last "---" shows, before
// the next one starts.
TEST_F(ControlFrames, DownAndUpLastExactlyOneFrame) {
  for (const Control& control : Controls()) {
    std::vector<std::string> frames;
    control.post(input, true);
    for (int i = 0; i < 3; ++i) {
      Step();
      frames.push_back(Flags(control));
    }
    control.post(input, false);
    for (int i = 0; i < 2; ++i) {
      Step();
      frames.push_back(Flags(control));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"HD-", "H--", "H--", "--U", "---"}))
        << control.name;
  }
}

// Both events wait for the same Step(), yet the up has to be held back a frame; otherwise code
// that polls once a frame could miss the tap.
TEST_F(ControlFrames, ATapWithinOneFrameIsDownThenUpTheNext) {
  for (const Control& control : Controls()) {
    control.post(input, true);
    control.post(input, false);
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
      Step();
      frames.push_back(Flags(control));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"HD-", "--U", "---"})) << control.name;
  }
}

TEST_F(ControlFrames, NothingIsReadBeforeTheInputStageRuns) {
  Press("space");
  EXPECT_FALSE(Input::GetKey("space"));
  Step();
  EXPECT_TRUE(Input::GetKeyDown("space"));
}

TEST_F(InputTest, TheMouseActsAsTouchZero) {
  Mouse(InputEventKind::MouseDown, {100, 200});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Snapshot({}),
            "mouse (100, 200) b0:HD- b1:--- b2:--- touch[0 #0 (100, 200) d(0, 0) Began]");
  Mouse(InputEventKind::MouseMove, {110, 190});
  Step();
  EXPECT_EQ(Snapshot({}),
            "mouse (110, 190) b0:H-- b1:--- b2:--- touch[0 #0 (110, 190) d(10, -10) Moved]");
  // No event arrives in this frame, so the touch stays listed and turns Stationary.
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Mouse(InputEventKind::MouseUp, {110, 190});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);

  // A real touch comes after the mouse's.
  Mouse(InputEventKind::MouseDown, {1, 1});
  Finger(InputEventKind::TouchDown, 4, {50, 60});
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 4);

  // Switching the setting off in the middle of a press removes the mouse's touch at the next step,
  // so finger 4 moves to index 0, while mouse button 0 still reads as held.
  Input::set_mouseActsAsTouch(false);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TouchPhasesAndDeltasFollowTheFinger) {
  Finger(InputEventKind::TouchDown, 2, {10, 10});
  Finger(InputEventKind::TouchMove, 2, {12, 10});  // a move in the first frame stays Began
  Step();
  EXPECT_EQ(Snapshot({}), "mouse (0, 0) b0:--- b1:--- b2:--- touch[0 #2 (12, 10) d(2, 0) Began]");
  // Deltas run from the last frame's position to the newest one, over all moves between them: (12,
  // 10) to (20, 20) is (8, 10), whatever the stop at (15, 14).
  Finger(InputEventKind::TouchMove, 2, {15, 14});
  Finger(InputEventKind::TouchMove, 2, {20, 20});
  Step();
  EXPECT_EQ(Snapshot({}), "mouse (0, 0) b0:--- b1:--- b2:--- touch[0 #2 (20, 20) d(8, 10) Moved]");
  // A move to the same spot has no delta and counts as Stationary, not Moved.
  Finger(InputEventKind::TouchMove, 2, {20, 20});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Finger(InputEventKind::TouchCancel, 2, {20, 20});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, UnknownNamesAreLoggedOnceAndReadFalse) {
  EXPECT_FALSE(Input::GetKey("hyperspace"));
  // A second query for the same unknown key, even through another function, must not log again.
  EXPECT_FALSE(Input::GetKeyDown("hyperspace"));
  EXPECT_FALSE(Input::GetButton("Jump"));
  EXPECT_EQ(log.Count(LogLevel::Error, "no key named 'hyperspace'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "no virtual button named 'Jump'"), 1);
  log.Clear();
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetTouch(0): there are 0 touches"));
}

// A plain TEST without the fixture, so no World or Input exists here and the statics have to
// answer by themselves.
TEST(InputWithoutSystem, ReadsAsNothingPressed) {
  EXPECT_FALSE(Input::HasCurrent());
  EXPECT_FALSE(Input::GetKey("space"));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::IsPointerOverInterface(-1));
}

}  // namespace
}  // namespace engine::test
