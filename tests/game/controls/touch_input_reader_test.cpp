// Double taps as the pause command while play has started.
#include "game/controls/touch_input_reader.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "controls_fixture.h"
#include "engine/core/world.h"
#include "game/framework/main_enum_event.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test::touch_input_reader_test {
namespace {

struct TapsCase {
  const char* name;
  int firstFrame;  // frames after the scene loaded, at 60 a second
  int gapFrames;
  bool started;
  int pauses;
};

class DoubleTaps : public ControlsTest, public ::testing::WithParamInterface<TapsCase> {};

TEST_P(DoubleTaps, PauseOnTheSecondTapOfAQuickPair) {
  Arena(R"({"name": "Reader", "components": [{"type": "TouchInputReader",
            "fields": {"PauseResumeCommand": {"$type": "PauseResumeCommand"}}}]},)",
        GetParam().started);
  int pauses = 0;
  DisposeContainer listening = EventManager::Add(MainEnumEvent::Pause, [&] { ++pauses; });
  const int first = GetParam().firstFrame;
  const int second = first + GetParam().gapFrames;
  Play(fmt::format(R"([{{"frame": {0}, "touch": "down", "at": {{"screen": [500, 500]}}}},
                      {{"frame": {1}, "touch": "up"}},
                      {{"frame": {2}, "touch": "down", "at": {{"screen": [500, 500]}}}},
                      {{"frame": {3}, "touch": "up"}}])",
                   first, first + 1, second, second + 1));
  Step(second + 5);
  listening.Invoke();
  EXPECT_EQ(pauses, GetParam().pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, DoubleTaps,
    ::testing::Values(TapsCase{"Quick", 30, 9, true, 1}, TapsCase{"Slow", 30, 18, true, 0},
                      TapsCase{"BeforePlay", 30, 9, false, 0},
                      // the first tap comes within 0.2 s of the load: it is a first tap only
                      TapsCase{"FirstTapRightAfterTheLoad", 0, 30, true, 0}),
    CaseName());

}  // namespace
}  // namespace flockguard::test::touch_input_reader_test
