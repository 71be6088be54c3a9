/*
 * Checks that input recorded from a running world can be written out, read back and played to the
 * same effect. Events reach Input either by direct posts or from an InputScriptPlayer, and an
 * InputRecorder attached to the same world notes them as script steps while the world is stepped.
 * The steps then go through JSON text and are compared as readable lines, or are played in a fresh
 * world whose per-frame flags and points are held against the first run. Further tests cover the
 * script text by itself and writes that must fail.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_recorder.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "input_fixture.h"
#include "tests/support/engine/scratch_dir.h"

namespace engine::test {
namespace {

using K = InputEventKind;
using Action = InputScriptStep::Action;

// The switch has no default, so a compiler with switch warnings on can point out an action that
// was added but not named here; until then it prints as "?".
std::string ActionName(Action action) {
  switch (action) {
    case Action::TouchDown:
      return "touch down";
    case Action::TouchMove:
      return "touch move";
    case Action::TouchUp:
      return "touch up";
    case Action::TouchCancel:
      return "touch cancel";
    case Action::MouseDown:
      return "mouse down";
    case Action::MouseMove:
      return "mouse move";
    case Action::MouseUp:
      return "mouse up";
    case Action::Drag:
      return "drag";
    case Action::Click:
      return "click";
    case Action::Press:
      return "press";
    case Action::Release:
      return "release";
    case Action::Background:
      return "background";
    case Action::Foreground:
      return "foreground";
  }
  return "?";
}

// Viewport points are shown as the screen pixels they land on, which is what must survive.
std::string Point(const ScriptPoint& point) {
  // The conversion is a static of Input and depends on the screen size in use. The "v" or "s" in
  // front keeps a viewport point apart from a screen point that lands on the same pixel.
  const Vector2 at = point.viewport ? Input::ViewportToScreenPoint(point.value) : point.value;
  return fmt::format("{}({}, {})", point.viewport ? "v" : "s", at.x, at.y);
}

// A step needs either a frame or a time, since the time is dereferenced when the frame is absent.
// Times get a "t" in front, as in "t0.125". Finger and button are printed for every action, so a
// value that strays into an unrelated step shows up too.
std::string Describe(const InputScriptStep& step) {
  std::string text = step.frame ? fmt::format("{}", *step.frame) : fmt::format("t{}", *step.time);
  text += " " + ActionName(step.action);
  text += fmt::format(" f{} b{}", step.finger, step.button);
  if (step.at) text += " " + Point(*step.at);
  if (step.action == Action::Drag)
    text += fmt::format(" {} {} {}", Point(step.from), Point(step.to), step.frames);
  if (!step.name.empty()) text += " " + step.name;
  return text;
}

std::vector<std::string> Describe(const std::vector<InputScriptStep>& steps) {
  std::vector<std::string> described;
  for (const InputScriptStep& step : steps)
    described.push_back(Describe(step));
  return described;
}

// ASSERT cannot be used in a function that returns a value, so a parse error is reported with the
// messages and the text, and the test goes on with an empty script.
InputScript Parsed(std::string_view text) {
  InputScript::LoadResult loaded = InputScript::Parse(text, "test.json");
  std::string errors;
  for (const std::string& error : loaded.errors)
    errors += error + "\n";
  EXPECT_TRUE(loaded) << errors << text;
  return loaded ? std::move(*loaded.script) : InputScript{};
}

TEST_F(InputTest, RecordsEachEventAtTheFrameInputAppliesIt) {
  // The recorder is attached before the first Step(), so the first list of events below lands in
  // its frame 0.
  InputRecorder recorder(world, input);
  // Each inner list is posted ahead of one Step(), and its index is the frame expected in the
  // recording. The two empty lists give the delayed up and cancel a frame to be applied in, which
  // is why those steps are expected in frames 4 and 6.
  const std::vector<std::vector<InputEvent>> frames = {
      {InputEvent::Touch(K::TouchDown, 1, {540, 960}), InputEvent::Key(K::KeyDown, "space"),
       // Hovering: only the last move of the frame matters.
       InputEvent::Mouse(K::MouseMove, {10, 20}), InputEvent::Mouse(K::MouseMove, {30, 40})},
      {InputEvent::Touch(K::TouchMove, 1, {108, 192}), InputEvent::Mouse(K::MouseDown, {30, 40}, 2),
       // Held: every move is kept.
       InputEvent::Mouse(K::MouseMove, {50, 60}), InputEvent::Mouse(K::MouseMove, {70, 80}),
       InputEvent::Key(K::KeyUp, "space")},
      {InputEvent::Touch(K::TouchUp, 1, {108, 192}), InputEvent::Mouse(K::MouseUp, {70, 80}, 2),
       InputEvent::Mouse(K::MouseMove, {90, 100}), InputEvent::Mouse(K::MouseMove, {1.5f, 2.25f})},
      // Released in the frame they went down: Input applies the ups a frame later.
      {InputEvent::Key(K::KeyDown, "a"), InputEvent::Key(K::KeyUp, "a"),
       InputEvent::Touch(K::TouchDown, 0, {0, 0}), InputEvent::Touch(K::TouchUp, 0, {5, 5})},
      {},
      // What Input ignores cannot be replayed and is left out.
      {InputEvent::Key(K::KeyDown, "no such key"), InputEvent::Mouse(K::MouseDown, {1, 1}, 7),
       InputEvent::Touch(K::TouchDown, 3, {333, 444}),
       InputEvent::Touch(K::TouchCancel, 3, {1, 2})},
      {},
  };
  for (const std::vector<InputEvent>& events : frames) {
    for (const InputEvent& event : events)
      Post(event);
    Step();
  }
  ScratchDir folder;
  // The test does not create "replays", so Write has to make the missing folder itself.
  const auto file = folder.path() / "replays" / "recorded.json";
  std::string error;
  ASSERT_TRUE(recorder.Write(file, error)) << error;
  // Reading the file back with the script loader makes the expected lines cover the written format
  // as well as the recorded steps.
  InputScript::LoadResult loaded = InputScript::LoadFile(file);
  ASSERT_TRUE(loaded) << (loaded.errors.empty() ? "" : loaded.errors.front());
  // One frame is counted for each Step(), including those without events.
  EXPECT_EQ(recorder.frame(), 7);
  // Steps of one frame stay in the order they were applied. The recorded points are viewport ones,
  // and as they are compared as text, they have to come back to the same pixel value without a
  // stray last digit.
  EXPECT_EQ(Describe(loaded.script->steps()), (std::vector<std::string>{
                                                  "0 touch down f1 b0 v(540, 960)",
                                                  "0 press f0 b0 space",
                                                  "0 mouse move f0 b0 v(30, 40)",
                                                  "1 touch move f1 b0 v(108, 192)",
                                                  "1 mouse down f0 b2 v(30, 40)",
                                                  "1 mouse move f0 b0 v(50, 60)",
                                                  "1 mouse move f0 b0 v(70, 80)",
                                                  "1 release f0 b0 space",
                                                  "2 touch up f1 b0 v(108, 192)",
                                                  "2 mouse up f0 b2 v(70, 80)",
                                                  "2 mouse move f0 b0 v(1.5, 2.25)",
                                                  "3 press f0 b0 a",
                                                  "3 touch down f0 b0 v(0, 0)",
                                                  "4 release f0 b0 a",
                                                  "4 touch up f0 b0 v(5, 5)",
                                                  "5 touch down f3 b0 v(333, 444)",
                                                  "6 touch cancel f3 b0 v(1, 2)",
                                              }));
}

// A world of its own per run, so that runs start from the same state.
struct RecordingRig {
  // Input is built on the world and so is declared after it; members are destroyed in reverse
  // order, which lets the input go first.
  explicit RecordingRig(Vector2 screen) { input.SetScreenSize(screen); }
  World world;
  Input input{world};
};

struct PlayedRun {
  std::vector<std::string> states;          // every flag game code reads, a frame each
  std::vector<std::vector<Vector2>> spots;  // the mouse, each touch and its move, a frame each
};

// Flags of the frame; the points are compared apart, as floats.
std::string Flags(const std::vector<std::string>& keys) {
  std::string text;
  for (int button = 0; button < Input::kMouseButtons; ++button) {
    text += fmt::format("b{}:{}{}{} ", button, Input::GetMouseButton(button) ? "H" : "-",
                        Input::GetMouseButtonDown(button) ? "D" : "-",
                        Input::GetMouseButtonUp(button) ? "U" : "-");
  }
  for (const std::string& key : keys) {
    text += fmt::format("{}:{}{}{} ", key, Input::GetKey(key) ? "H" : "-",
                        Input::GetKeyDown(key) ? "D" : "-", Input::GetKeyUp(key) ? "U" : "-");
  }
  // Touches are listed in index order, so a replay that gives the same fingers in another order
  // fails the comparison as well.
  for (int i = 0; i < Input::touchCount(); ++i)
    text += fmt::format("#{}:{} ", Input::GetTouch(i).fingerId, EnumName(Input::GetTouch(i).phase));
  return text;
}

// Viewport units keep a point to within a float's precision, not always to the bit.
void ExpectSameSpots(const PlayedRun& run, const PlayedRun& expected, float scale) {
  // The sizes are asserted before anything is indexed. A failure leaves only this helper, and the
  // calling test carries on.
  ASSERT_EQ(run.spots.size(), expected.spots.size());
  for (std::size_t frame = 0; frame < expected.spots.size(); ++frame) {
    ASSERT_EQ(run.spots[frame].size(), expected.spots[frame].size()) << "frame " << frame;
    for (std::size_t i = 0; i < expected.spots[frame].size(); ++i) {
      // The scale turns the expected points into those of another screen size: at 0.5, a point at
      // (300, 400) is wanted at (150, 200).
      const Vector2 want = expected.spots[frame][i] * scale;
      EXPECT_NEAR(run.spots[frame][i].x, want.x, 1e-3) << "frame " << frame << " spot " << i;
      EXPECT_NEAR(run.spots[frame][i].y, want.y, 1e-3) << "frame " << frame << " spot " << i;
    }
  }
}

TEST(InputRecording, PlayedBackGivesTheStatesOfThePlayItRecorded) {
  // The script mixes what a recording has to even out: viewport and screen points, steps by frame
  // and by time, a drag, a click by name, a tap within one frame, and a finger lifted and put down
  // again in frame 3. At 60 steps a second, 0.2 seconds is about frame 12, so the drag of 7 frames
  // is over before the click at frame 20.
  const InputScript played = Parsed(R"({"steps": [
      { "frame": 0, "touch": "down", "at": { "viewport": [0.3, 0.7] } },
      { "frame": 0, "press": "space" },
      { "frame": 0, "release": "space" },
      { "frame": 1, "mouse": "move", "at": { "screen": [12.3, 45.6] } },
      { "frame": 1, "mouse": "move", "at": { "screen": [100.7, 200.1] } },
      { "frame": 2, "touch": "move", "at": { "screen": [123.4, 567.8] } },
      { "frame": 3, "touch": "up" },
      { "frame": 3, "touch": "down", "at": { "viewport": [0.333, 0.777] } },
      { "frame": 4, "touch": "up" },
      { "frame": 5, "mouse": "down", "at": { "viewport": [0.5, 0.5] } },
      { "frame": 6, "mouse": "move", "at": { "viewport": [0.55, 0.45] } },
      { "frame": 8, "mouse": "up" },
      { "time": 0.2, "finger": 2, "drag": { "from": { "viewport": [0.1, 0.1] },
                                            "to": { "viewport": [0.9, 0.8] }, "frames": 7 } },
      { "frame": 20, "click": "Play Button", "finger": 1 },
      { "frame": 22, "press": "left shift" },
      { "frame": 24, "touch": "down", "finger": 4, "at": { "screen": [700, 10] } },
      { "frame": 26, "touch": "cancel", "finger": 4 },
      { "frame": 30, "release": "left shift" } ]})");
  const std::vector<std::string> keys = {"space", "left shift"};
  // The last step is at frame 30, which leaves a few frames for the player to finish.
  const int frames = 36;
  // Each run overwrites this, so the first run's steps are checked and turned into a script before
  // the replay starts.
  std::vector<InputScriptStep> recording;
  const auto run = [&](const InputScript& script, Vector2 screen) {
    RecordingRig rig(screen);
    // The answer is the same pixel on any screen size. On the half-size screen a click replayed by
    // name would still go to (300, 400), while half of that is expected, so the recording has to
    // hold the place and not the name.
    Input::SetInterfaceLocator([](std::string_view) -> std::optional<Vector2> {
      return Vector2{300, 400};
    });
    // The player and the recorder both start before the first step, so their frame numbers agree.
    // They are declared after the rig and are therefore destroyed before its world and input.
    InputScriptPlayer player(rig.world, script);
    InputRecorder recorder(rig.world, rig.input);
    PlayedRun result;
    for (int frame = 0; frame < frames; ++frame) {
      // The fixed step length makes the drag that starts by time begin in the same frame whenever
      // the script is played.
      rig.world.Step(1.0 / 60.0);
      result.states.push_back(Flags(keys));
      // One entry for the mouse and two for each touch, so the number of spots in a frame also
      // gives away a missing or extra touch.
      std::vector<Vector2> spots = {Input::mousePosition()};
      for (int i = 0; i < Input::touchCount(); ++i) {
        spots.push_back(Input::GetTouch(i).position);
        spots.push_back(Input::GetTouch(i).deltaPosition);
      }
      result.spots.push_back(spots);
    }
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(recorder.frame(), frames);
    // Copied out because the recorder ends with this call.
    recording = recorder.steps();
    return result;
  };

  const Vector2 screen{720, 1280};
  const PlayedRun original = run(played, screen);
  // Each recorded step needs a frame, to be independent of the clock, and viewport points, to be
  // independent of the screen size. The half-size run further down relies on the latter.
  for (const InputScriptStep& step : recording) {
    EXPECT_TRUE(step.frame.has_value()) << Describe(step);
    if (step.at) {
      EXPECT_TRUE(step.at->viewport) << Describe(step);
    }
  }
  // Through the text, as a recorded file is replayed.
  const InputScript recorded = Parsed(InputScript("recorded", recording).ToText());
  const PlayedRun replayed = run(recorded, screen);
  EXPECT_EQ(replayed.states, original.states);
  ExpectSameSpots(replayed, original, 1.0f);

  // The same spots of a screen half the size.
  const PlayedRun smaller = run(recorded, screen * 0.5f);
  // The flags must match unscaled: a smaller screen may move the points but not change when
  // something is pressed, moved or released.
  EXPECT_EQ(smaller.states, original.states);
  ExpectSameSpots(smaller, original, 0.5f);
}

TEST(InputScriptText, ReadsBackAsTheSameSteps) {
  const InputScript script = Parsed(R"({"steps": [
      { "frame": 0, "touch": "down", "finger": 3, "at": { "screen": [1.25, 2] } },
      { "frame": 1, "touch": "move", "finger": 3, "at": { "viewport": [0.1, 0.2] } },
      { "frame": 2, "touch": "up", "finger": 3 },
      { "frame": 3, "touch": "cancel", "at": { "screen": [4, 5] } },
      { "time": 0.125, "mouse": "down", "button": 1, "at": { "screen": [6, 7] } },
      { "frame": 4, "mouse": "move", "at": { "viewport": [0.3, 0.4] } },
      { "frame": 5, "mouse": "up", "button": 2 },
      { "time": 2, "finger": 1, "drag": { "from": { "viewport": [0.2, 0.5] },
                                          "to": { "screen": [800, 900] }, "frames": 10 } },
      { "frame": 120, "click": "Play Button", "finger": 2 },
      { "frame": 130, "press": "left ctrl" },
      { "frame": 131, "release": "left ctrl" } ]})");
  // The 11 steps take one line each, and with the opening and closing lines that makes the 13 line
  // breaks counted below. Comparing descriptions before and after shows that no field was lost on
  // the way.
  const std::string text = script.ToText();
  const InputScript reread = Parsed(text);
  EXPECT_EQ(Describe(reread.steps()), Describe(script.steps()));
  // One step a line, between the opening and the closing line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13) << text;
  // With no steps, the text stays on a single line.
  EXPECT_EQ(InputScript().ToText(), "{\"steps\": []}\n");
}

TEST(InputRecorderFiles, AFailedWriteNamesTheFileAndLeavesNoPartialFile) {
  struct Case {
    std::string what;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> target;
  };
  const std::vector<Case> cases = {
      {"a folder in the way of the file",
       [](const std::filesystem::path& folder) {
         // The inner folder keeps "taken" from being empty, so it cannot simply be removed to make
         // room for the file.
         std::filesystem::create_directories(folder / "taken" / "inside");
         return folder / "taken";
       }},
      {"a file in the way of the folder",
       [](const std::filesystem::path& folder) {
         // The temporary stream closes at the end of this statement, so the blocking file is
         // complete before the write is tried.
         std::ofstream(folder / "blocker") << "not a folder";
         return folder / "blocker" / "replay.json";
       }},
  };
  for (const Case& c : cases) {
    World world;
    Input input(world);
    InputRecorder recorder(world, input);
    // One applied key press gives the recorder a step, so the write is tried with real content.
    input.Post(InputEvent::Key(K::KeyDown, "space"));
    world.Step(1.0 / 60.0);
    ScratchDir folder;
    const std::filesystem::path target = c.target(folder.path());
    // Listed after the obstacle is in place, so it appears in both lists and only something left
    // behind by Write can make them differ.
    std::vector<std::filesystem::path> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
      before.push_back(entry.path());

    std::string error;
    EXPECT_FALSE(recorder.Write(target, error)) << c.what;
    // The message has to contain the full target path, even when the obstacle is a folder further
    // up.
    EXPECT_NE(error.find(target.string()), std::string::npos) << c.what << ": " << error;
    std::vector<std::filesystem::path> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
      after.push_back(entry.path());
    EXPECT_EQ(after, before) << c.what;
  }
}

}  // namespace
}  // namespace engine::test
