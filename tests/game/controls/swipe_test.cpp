// The vertical swipe's value, and the swipe and key readers' commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "controls_fixture.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "game/controls/rotate_command.h"
#include "game/controls/swipe_input_provider.h"
#include "game/framework/main_enum_event.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test::swipe_test {
namespace {

// Each command kind writes what it was asked into `Heard`.
std::vector<std::string> heard;

// Stands in for a rotation command and records its name with the angle, so a test sees which of
// the two commands ran and how far it was to turn. The scene's JSON creates it by type name, which
// is why it reports through the shared `heard` and not through a pointer held by the test.
class HeardRotation final : public RotateCommand {
  FG_REFLECTED(HeardRotation, RotateCommand)

 public:
  using RotateCommand::Execute;
  // Declaring this overload hides the base's other Execute overloads; the using-declaration above
  // keeps them callable on this type.
  void Execute(float angle) override { heard.push_back(fmt::format("{} {}", name, angle)); }
  std::string name;
};

FG_DEFINE_TYPE(HeardRotation) {
  // Makes the field readable from JSON under "name"; that is how the commands in kReader get their
  // different names.
  type.Field("name", &HeardRotation::name);
}

// The counterpart for commands without an argument: it records its name alone.
class HeardCommand final : public ICommand {
  FG_REFLECTED(HeardCommand, ICommand)

 public:
  void Execute() override { heard.push_back(name); }
  std::string name;
};

FG_DEFINE_TYPE(HeardCommand) {
  type.Field("name", &HeardCommand::name);
}

class SwipeTest : public ControlsTest {
 protected:
  // `heard` outlives a test, so it is emptied on both sides: no test starts with another's entries
  // or leaves its own behind.
  SwipeTest() { heard.clear(); }
  ~SwipeTest() override { heard.clear(); }

  // Replaces the InputConfig.json that the base fixture wrote without a "Type". Call it before
  // Arena, so that the scheme is in place when the loop and its readers are built.
  void Scheme(const char* type) {
    Write("Resources/Configs/InputConfig.json",
          fmt::format(R"({{"$type": "InputConfig", "Sensetivity": 2, "Type": "{}"}})", type));
  }
};

constexpr const char* kReader = R"({"name": "Reader", "components": [{"type": "SwipeInputReader",
    "fields": {"PauseResumeCommand": {"$type": "HeardCommand", "name": "pause"},
               "StopRotateCommand": {"$type": "HeardCommand", "name": "stop"},
               "RotateLeftCommand": {"$type": "HeardRotation", "name": "left"},
               "RotateRightCommand": {"$type": "HeardRotation", "name": "right"}}}]},)";

// A finger that stays down for 30 frames gives one pause and one stop, not one per frame, and the
// second hold starts afresh. No rotation is recorded because the finger never moves.
TEST_F(SwipeTest, AFingerRestingAsksOncePerHold) {
  Arena(kReader);
  Play(R"([{"frame": 0, "touch": "down", "at": {"screen": [500, 500]}},
           {"frame": 30, "touch": "up"},
           {"frame": 40, "touch": "down", "at": {"screen": [500, 500]}},
           {"frame": 70, "touch": "up"}])");
  Step(75);
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "stop", "pause", "stop"}));
}

struct DragCase {
  const char* name;
  const char* scheme;
  float dx;
  float dy;
  // The rotations expected between the opening "pause" and the closing "stop". Inside the struct
  // this member hides the shared vector of the same name; in the test body a plain `heard` is the
  // recorded one.
  std::vector<std::string> heard;
};

class Drags : public SwipeTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, RotateByTheScheme) {
  Scheme(GetParam().scheme);
  Arena(kReader);
  Play(fmt::format(R"([{{"frame": 0, "touch": "down", "at": {{"screen": [500, 500]}}}},
                       {{"frame": 1, "touch": "move", "at": {{"screen": [{}, {}]}}}},
                       {{"frame": 2, "touch": "up"}}])",
                   500 + GetParam().dx, 500 + GetParam().dy));
  // Five frames take in the press, the move and the release, with two to spare.
  Step(5);
  std::vector<std::string> expected{"pause"};  // the finger rests on the frame it lands
  expected.insert(expected.end(), GetParam().heard.begin(), GetParam().heard.end());
  expected.push_back("stop");
  EXPECT_EQ(heard, expected);
}

// The angle is the horizontal move with its sign turned: -20 pixels runs the right command with
// 20, and 20 pixels the left one with -20. A move of 8 pixels is too short, a move of 30 up
// against 20 across is not horizontal enough, and the "Taps" scheme does not rotate at all.
INSTANTIATE_TEST_SUITE_P(
    Schemes, Drags,
    ::testing::Values(DragCase{"LeftBy20", "LeftRigthSwipe", -20, 0, {"right 20"}},
                      DragCase{"RightBy20", "LeftRigthSwipe", 20, 0, {"left -20"}},
                      DragCase{"ShortLeft", "LeftRigthSwipe", -8, 0, {}},
                      DragCase{"MostlyUp", "LeftRigthSwipe", -20, 30, {}},
                      DragCase{"TapsScheme", "Taps", -20, 0, {}}),
    CaseName());

// The readers of touches wait for play to start; keys do not, so this scene is left unstarted.
// "left" and "space" are never released, yet each is recorded once: a command runs on the press,
// not on every frame the key is down.
TEST_F(SwipeTest, KeysExecuteTheirCommandsWhateverThePlay) {
  Arena(R"({"name": "Keys", "components": [{"type": "KeyInputReader",
      "fields": {"StartGameCommand": {"$type": "HeardCommand", "name": "start"},
                 "PauseResumeCommand": {"$type": "HeardCommand", "name": "pause"},
                 "RotateLeftCommand": {"$type": "HeardCommand", "name": "left"}}}]},)",
        false);
  Play(R"([{"frame": 0, "press": "return"}, {"frame": 1, "release": "return"},
           {"frame": 2, "press": "down"}, {"frame": 3, "release": "down"},
           {"frame": 4, "press": "left"}, {"frame": 5, "press": "space"}])");
  Step(8);
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "left", "pause"}))
      << "the quick-land key has no command";
}

struct SwipeCase {
  const char* name;
  float dy;  // pixels up in one frame
  float value;
};

class SwipeValues : public SwipeTest, public ::testing::WithParamInterface<SwipeCase> {};

// The finger also goes 400 pixels sideways, from 300 to 700, in the same frame. The expected
// values leave that out, so a provider that used the whole length of the move would fail.
TEST_P(SwipeValues, FollowTheVerticalMoveClampedAtTheMaximum) {
  // An orthographic view 10 units high over 1920 pixels: 192 pixels are one unit.
  Arena(R"({"id": "camera", "name": "Camera", "components": [{"type": "Camera", "id": "view",
              "fields": {"orthographic": true, "orthographicSize": 5}}]},
           {"name": "Swipe", "components": [{"type": "SwipeInputProvider",
              "fields": {"_camera": {"$ref": "view"}}}]},)");
  const auto& swipe = *world.Find("Swipe")->GetComponent<SwipeInputProvider>();
  Play(fmt::format(R"([{{"frame": 0, "touch": "down", "at": {{"screen": [300, 900]}}}},
                       {{"frame": 1, "touch": "move", "at": {{"screen": [700, {}]}}}},
                       {{"frame": 3, "touch": "up"}}])",
                   900 + GetParam().dy));
  // The index is the script's frame: 0 the press, 1 the move, 2 the finger down but still, 3 the
  // release, 4 the frame after.
  const std::vector<float> values = ValuesOver(swipe, 5);
  EXPECT_NEAR(values[1], GetParam().value, 1e-3f) << "the frame of the move";
  EXPECT_NEAR(values[2], 0, 1e-5f) << "no move, no speed";
  EXPECT_EQ(values[4], 0);
  EXPECT_FALSE(swipe.IsPointerDown());
}

// 9.6 pixels are 0.05 units and give 10. At that rate 96 pixels would give 100 and -960 would give
// -1000, so the last two rows show the limit of 30 in both directions.
INSTANTIATE_TEST_SUITE_P(Moves, SwipeValues,
                         ::testing::Values(SwipeCase{"Up", 9.6f, 10}, SwipeCase{"Down", -9.6f, -10},
                                           SwipeCase{"FarUp", 96, 30},
                                           SwipeCase{"FarDown", -960, -30}),
                         CaseName());

}  // namespace
}  // namespace flockguard::test::swipe_test
