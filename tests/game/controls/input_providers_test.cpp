// The providers' values frame by frame under scripted touches: the tap impulse, the hold, the
// joystick's direction, and nothing before play has started.
#include <gtest/gtest.h>

#include <vector>

#include <fmt/format.h>
#include "controls_fixture.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"
#include "game/controls/hold_input_provider.h"
#include "game/controls/joystick_input_provider.h"
#include "game/controls/tap_input_provider.h"
#include "tests/support/engine/math_assertions.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test::input_providers_test {
namespace {

using InputProvidersTest = ControlsTest;

// Time counts from the press at 60 frames a second. The sixth value comes 5/60 = 0.083 s after it,
// still under 0.09, and the seventh 6/60 = 0.1 s after it, which ends the impulse. The release in
// frame 1 does not cut the rise short.
TEST_F(InputProvidersTest, ATapRisesEveryFrameOfItsDurationThenDrops) {
  Arena(R"({"name": "Tap", "components": [{"type": "TapInputProvider",
            "fields": {"minumumTapDuration": 0.09}}]},)");
  const auto& tap = *world.Find("Tap")->GetComponent<TapInputProvider>();
  Play(R"([{"frame": 0, "touch": "down", "at": {"screen": [500, 500]}},
           {"frame": 1, "touch": "up"}])");
  // Every rise is 2 x 1 on top of the value before, so the floats are whole numbers and can be
  // compared exactly. The end of the impulse takes the value from 12 to 0 in one frame.
  EXPECT_EQ(ValuesOver(tap, 9), (std::vector<float>{2, 4, 6, 8, 10, 12, 0, 0, 0}))
      << "sensitivity 2, multiplier 1, while less than 0.09 s passed";
}

// The same touch that moves both providers during play must leave them at 0 here, because Arena is
// told not to invoke StartGame.
TEST_F(InputProvidersTest, BeforePlayHasStartedNoProviderMoves) {
  Arena(R"({"name": "Tap", "components": [{"type": "TapInputProvider"}]},
           {"name": "Hold", "components": [{"type": "HoldInputProvider"}]},)",
        false);
  Play(R"([{"frame": 0, "touch": "down", "at": {"screen": [500, 500]}},
           {"frame": 20, "touch": "up"}])");
  // The 25 frames cover the press, the long hold, the release in frame 20 and four frames after
  // it, so an impulse started by the release would show up too.
  for (int i = 0; i < 25; ++i) {
    Step();
    ASSERT_EQ(world.Find("Tap")->GetComponent<TapInputProvider>()->Value(), 0) << "frame " << i;
    ASSERT_EQ(world.Find("Hold")->GetComponent<HoldInputProvider>()->Value(), 0) << "frame " << i;
  }
}

TEST_F(InputProvidersTest, AHoldAddsItsStepEveryFrameUntilTheRelease) {
  Arena(R"({"name": "Hold", "components": [{"type": "HoldInputProvider",
            "fields": {"minumumTapDuration": 0.09, "_holdSensetivityMultiplier": 0.5}}]},)");
  const auto& hold = *world.Find("Hold")->GetComponent<HoldInputProvider>();
  Play(R"([{"frame": 0, "touch": "down", "at": {"screen": [500, 500]}},
           {"frame": 10, "touch": "up"}])");
  const std::vector<float> values = ValuesOver(hold, 13);
  // Tap impulse for the first five frames (under 0.09 s of holding), then the hold's step of
  // 2 x 0.5 on top of what the impulse reached, then 0 from the release on.
  EXPECT_EQ(values, (std::vector<float>{2, 4, 6, 8, 10, 11, 12, 13, 14, 15, 0, 0, 0}));
  // The value falling to 0 is not enough: the provider must also have dropped its held state once
  // the finger is up.
  EXPECT_FALSE(hold.IsHeld());
}

// The release in frame 2 restarts the time but not the value. The sum goes on from 4 to 6 and
// rises for six frames, 2 to 7, ending at 16, the same six frames a tap lasts with this duration.
TEST_F(InputProvidersTest, AShortTapGivesASecondImpulseOnRelease) {
  Arena(R"({"name": "Hold", "components": [{"type": "HoldInputProvider",
            "fields": {"minumumTapDuration": 0.09}}]},)");
  const auto& hold = *world.Find("Hold")->GetComponent<HoldInputProvider>();
  Play(R"([{"frame": 0, "touch": "down", "at": {"screen": [500, 500]}},
           {"frame": 2, "touch": "up"}])");
  EXPECT_EQ(ValuesOver(hold, 10), (std::vector<float>{2, 4, 6, 8, 10, 12, 14, 16, 0, 0}))
      << "the release starts the impulse over: it lasts its duration from the release";
}

struct StickCase {
  const char* name;
  engine::Vector2 finger;  // where the finger moves after pressing the stick's centre
  // Multiplies the reading per axis, so -1 flips that axis.
  engine::Vector2 directions;
  engine::Vector2 value;
};

class Joystick : public InputProvidersTest, public ::testing::WithParamInterface<StickCase> {
 protected:
  // Built after the base fixture's world and input, which it works on, and gone before them.
  engine::EventSystem events{world};
};

TEST_P(Joystick, GivesTheScaledReadingAsADirectionWhileThePointerIsDown) {
  Arena(R"({"name": "Provider", "components": [{"type": "JoystickInputProvider"}]},)");
  auto& provider = *world.Find("Provider")->GetComponent<JoystickInputProvider>();
  // The stick is made in code, so the provider gets it and its directions after Arena has built
  // the scene, and before the script's first touch.
  provider.joystick = &MakeStick();
  provider.directions = GetParam().directions;
  // Doubled braces are fmt's escape for literal JSON braces; the two single pairs take the
  // finger's x and y.
  Play(fmt::format(R"([{{"frame": 0, "touch": "down", "at": {{"screen": [540, 360]}}}},
                       {{"frame": 1, "touch": "move", "at": {{"screen": [{}, {}]}}}},
                       {{"frame": 4, "touch": "up"}}])",
                   GetParam().finger.x, GetParam().finger.y));
  // Frames 0 to 2: the press, the move and one frame with the finger still. For "ThreeFour" the
  // finger is (60, 80) from the centre, a length of 100, which gives (0.6, 0.8).
  Step(3);
  EXPECT_NEAR(provider.Value().x, GetParam().value.x, 1e-5f);
  EXPECT_NEAR(provider.Value().y, GetParam().value.y, 1e-5f);
  // Frames 3 to 5, with the release in frame 4.
  Step(3);
  EXPECT_EQ(provider.Value().x, 0) << "the release clears it";
  EXPECT_EQ(provider.Value().y, 0);
  EXPECT_FALSE(provider.IsPointerDown());
}

// The rim lies 200 pixels from the centre; the provider's value has length 1 whatever the
// reading's length, or 0 for none.
INSTANTIATE_TEST_SUITE_P(
    Readings, Joystick,
    ::testing::Values(StickCase{"HalfWayRight", {640, 360}, {1, 1}, {1, 0}},
                      StickCase{"Diagonal", {590, 410}, {1, 1}, {0.70710677f, 0.70710677f}},
                      StickCase{"FlippedVertical", {540, 400}, {1, -1}, {0, -1}},
                      StickCase{"ThreeFour", {600, 440}, {1, 1}, {0.6f, 0.8f}},
                      StickCase{"Centre", {540, 360}, {1, 1}, {0, 0}}),
    CaseName());

}  // namespace
}  // namespace flockguard::test::input_providers_test
