/*
 * Plays JSON scripts of timed input through an InputScriptPlayer and checks that the engine sees
 * what live events would have given it. Script() turns a test's text into an InputScript, the
 * player takes it together with a World, and stepping that World feeds the steps to Input, whose
 * static queries the tests then read. The player is built before the first step, so frame 0 of a
 * script is the first frame a test runs. The last two tests stop at the loader and check its
 * results and messages.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "engine/platform/application.h"
#include "input_fixture.h"
#include "tests/support/engine/scratch_dir.h"

namespace engine::test {
namespace {

// On a parse error this records a failure listing the messages and returns a script without steps,
// so the calling test goes on to its own checks instead of reading an empty optional. The ASSERT_
// macros cannot be used here because the function returns a value.
InputScript Script(std::string_view text) {
  InputScript::LoadResult loaded = InputScript::Parse(text, "test.json");
  if (!loaded) {
    std::string all;
    for (const std::string& error : loaded.errors)
      all += error + "\n";
    ADD_FAILURE() << all;
    return InputScript::Parse(R"({"steps": []})", "empty").script.value();
  }
  return std::move(*loaded.script);
}

using K = InputEventKind;

const std::vector<std::string> kKeys = {"space", "a"};

// A world of its own, so that two runs start from the same state.
struct ScriptRig {
  World world;
  Input input{world};
  void Step() { world.Step(1.0 / 60.0); }
};

// Runs the same twelve frames twice, once with events posted by hand and once from a script, and
// compares a text snapshot per frame. An event that arrives a frame early or late fails the test
// even if the end state agrees.
TEST_F(InputTest, AScriptGivesTheSameStatesAsLiveEvents) {
  const int frames = 12;
  std::vector<std::string> live;
  {
    ScriptRig rig;
    const auto post = [&](InputEvent event) { rig.input.Post(std::move(event)); };
    for (int frame = 0; frame < frames; ++frame) {
      // Posted before the frame that applies them, as the window does.
      switch (frame) {
        case 0:
          post(InputEvent::Touch(K::TouchDown, 0, {540, 960}));
          post(InputEvent::Key(K::KeyDown, "space"));
          break;
        case 2:
          post(InputEvent::Touch(K::TouchMove, 0, {108, 192}));
          post(InputEvent::Key(K::KeyUp, "space"));
          break;
        case 3:
          // The script's touch up and mouse up give no position, so they match these events only
          // if the player reuses the last point of that finger or mouse.
          post(InputEvent::Touch(K::TouchUp, 0, {108, 192}));
          post(InputEvent::Mouse(K::MouseDown, {10, 20}, 1));
          break;
        case 5:
          post(InputEvent::Mouse(K::MouseUp, {10, 20}, 1));
          post(InputEvent::Key(K::KeyDown, "a"));
          post(InputEvent::Key(K::KeyUp, "a"));
          break;
        case 6:
          post(InputEvent::Touch(K::TouchDown, 2, {0, 0}));
          break;
        case 7:
        case 8:
        case 9:
          // Frames 7, 8 and 9 give (30, 60), (60, 120) and (90, 180): the scripted drag cut into
          // three equal moves, with the touch down on frame 6 and the lift on frame 10.
          post(InputEvent::Touch(K::TouchMove, 2, Vector2{30, 60} * float(frame - 6)));
          break;
        case 10:
          post(InputEvent::Touch(K::TouchUp, 2, {90, 180}));
          break;
        default:
          break;
      }
      rig.Step();
      live.push_back(Snapshot(kKeys));
    }
  }
  ScriptRig rig;
  // The viewport point (0.5, 0.5) has to come out as the (540, 960) posted above, the middle of a
  // 1080 x 1920 screen.
  InputScriptPlayer player(rig.world, Script(R"({"steps": [
      { "frame": 0, "touch": "down", "at": { "viewport": [0.5, 0.5] } },
      { "frame": 0, "press": "space" },
      { "frame": 2, "touch": "move", "at": { "screen": [108, 192] } },
      { "frame": 2, "release": "space" },
      { "frame": 3, "touch": "up" },
      { "frame": 3, "mouse": "down", "button": 1, "at": { "screen": [10, 20] } },
      { "frame": 5, "mouse": "up", "button": 1 },
      { "frame": 5, "press": "a" },
      { "frame": 5, "release": "a" },
      { "frame": 6, "finger": 2, "drag": { "from": { "screen": [0, 0] },
                                           "to": { "screen": [90, 180] }, "frames": 3 } } ]})"));
  std::vector<std::string> scripted;
  EXPECT_FALSE(player.finished());
  for (int frame = 0; frame < frames; ++frame) {
    rig.Step();
    scripted.push_back(Snapshot(kKeys));
  }
  EXPECT_EQ(scripted, live);
  EXPECT_TRUE(player.finished());
}

// At 60 frames a second 0.5 s has passed after 30 steps, so counting from 0 the press lands on
// frame 30. If the time scale of 0.25 slowed the script, it would take 120 frames, past the loop's
// limit of 40, and pressedOn would stay -1.
TEST_F(InputTest, TimedStepsRunOnTheFirstFrameAtOrAfterTheirTime) {
  InputScriptPlayer player(world, Script(R"({"steps": [
      { "time": 0.5, "press": "space" } ]})"));
  int pressedOn = -1;
  for (int frame = 0; frame < 40 && pressedOn < 0; ++frame) {
    Time::set_timeScale(0.25f);  // script time is unscaled, like a person's
    Step();
    if (Input::GetKeyDown("space")) pressedOn = frame;
  }
  EXPECT_EQ(pressedOn, 30);
}

TEST_F(InputTest, ClickingFindsTheElementThroughTheInterface) {
  InputScriptPlayer player(world, Script(R"({"steps": [
      { "frame": 0, "click": "Play Button" }, { "frame": 3, "click": "Missing", "finger": 1 } ]})"));
  // Set after the player was built, which works because the name is looked up when the click step
  // runs.
  Input::SetInterfaceLocator([](std::string_view name) -> std::optional<Vector2> {
    if (name == "Play Button") return Vector2{300, 400};
    return std::nullopt;
  });
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Snapshot({}), "mouse (0, 0) b0:--- b1:--- b2:--- touch[0 #0 (300, 400) d(0, 0) Began]");
  // A click is a touch down followed by a lift on the next frame.
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // These two steps reach frame 3, where the name is not found: no touch appears, and the log
  // names the step by its index from 0.
  Step(2);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: /steps/1: cannot click 'Missing'"));
}

TEST_F(InputTest, AppStepsSendTheApplicationAwayAndBackOnTheirFrames) {
  InputScriptPlayer player(world, Script(R"({"steps": [
      { "frame": 1, "app": "background" }, { "frame": 3, "app": "foreground" } ]})"));
  std::vector<bool> heard;
  const int listener = Application::AddPauseListener([&](bool away) { heard.push_back(away); });
  std::vector<bool> states;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    states.push_back(Application::isInBackground());
  }
  // The listener writes to a local vector, so it is removed before that vector goes away.
  Application::RemovePauseListener(listener);
  EXPECT_EQ(states, (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "each change told once";
  EXPECT_EQ(Script(R"({"steps": [{"frame": 2, "app": "background"}]})").ToText(),
            "{\"steps\": [\n  {\"frame\":2,\"app\":\"background\"}\n]}\n");
}

TEST(InputScriptErrors, NameTheSourceAndThePath) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The second text of a case is the start of the expected message. A problem inside a step is
  // named by a path of members and indexes from 0, while broken JSON, as in the last case, is
  // named by its line. In the fourth case both steps are wrong, and the error for the first has to
  // come first.
  const std::vector<Case> cases = {
      {R"({"steps": [{"press": "space"}]})",
       "test.json: /steps/0: a step needs exactly one of \"frame\" and \"time\""},
      {R"({"steps": [{"frame": 1, "time": 2, "press": "space"}]})",
       "test.json: /steps/0: a step needs exactly one of \"frame\" and \"time\""},
      {R"({"steps": [{"frame": -1, "press": "space"}]})", "test.json: /steps/0/frame: expected"},
      {R"({"steps": [{"frame": 0}, {"frame": 1, "press": "spacebar"}]})",
       "test.json: /steps/0: a step needs exactly one of"},
      {R"({"steps": [{"frame": 1, "press": "spacebar"}]})",
       "test.json: /steps/0/press: 'spacebar' is not a key name"},
      {R"({"steps": [{"frame": 1, "touch": "tap", "at": {"screen": [1, 2]}}]})",
       "test.json: /steps/0/touch: expected \"down\", \"move\", \"up\" or \"cancel\""},
      {R"({"steps": [{"frame": 1, "mouse": "cancel"}]})",
       "test.json: /steps/0/mouse: expected \"down\", \"move\" or \"up\""},
      {R"({"steps": [{"frame": 1, "touch": "down"}]})", "test.json: /steps/0: \"at\" is required"},
      {R"({"steps": [{"frame": 1, "touch": "down", "at": {"pixels": [1, 2]}}]})",
       "test.json: /steps/0/at: expected a point"},
      {R"({"steps": [{"frame": 1, "touch": "down", "at": {"screen": [1]}}]})",
       "test.json: /steps/0/at/screen"},
      {R"({"steps": [{"frame": 1, "drag": {"from": {"screen": [0, 0]}, "to": {"screen": [1, 1]}}}]})",
       "test.json: /steps/0/drag: \"frames\" is required"},
      {R"({"steps": [{"frame": 1, "click": "A", "fingre": 1}]})",
       "test.json: /steps/0/fingre: unknown member"},
      {R"({"steps": [{"frame": 1, "click": "A", "press": "a"}]})",
       "test.json: /steps/0: a step needs exactly one of"},
      {R"({"steps": [{"frame": 1, "app": "sleep"}]})",
       "test.json: /steps/0/app: expected \"background\" or \"foreground\""},
      {R"({"steps": [{"frame": 1, "app": "background", "press": "a"}]})",
       "test.json: /steps/0: a step needs exactly one of"},
      {R"({"stpes": []})", "test.json: /: expected {\"steps\": [...]}"},
      {"{\"steps\": [\n  {\"frame\": 1,}]}", "test.json: line 2"},
  };
  for (const Case& c : cases) {
    InputScript::LoadResult loaded = InputScript::Parse(c.text, "test.json");
    EXPECT_FALSE(loaded) << c.text;
    ASSERT_FALSE(loaded.errors.empty()) << c.text;
    // rfind with position 0 can match nowhere but at the start, which makes this a starts-with
    // test.
    EXPECT_EQ(loaded.errors.front().rfind(c.error, 0), 0u) << loaded.errors.front();
  }
}

TEST(InputScriptFiles, LoadFromDiskOrNameTheMissingFile) {
  ScratchDir folder;
  const auto file = folder.path() / "replay.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(file) << R"({"steps": [{"time": 1, "press": "escape"}]})";
  InputScript::LoadResult loaded = InputScript::LoadFile(file);
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded.script->steps().size(), 1u);
  EXPECT_EQ(loaded.script->steps()[0].time, 1.0);
  EXPECT_EQ(loaded.script->sourceName(), file.string());

  InputScript::LoadResult missing = InputScript::LoadFile(folder.path() / "none.json");
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_NE(missing.errors[0].find("none.json: cannot open the file"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
