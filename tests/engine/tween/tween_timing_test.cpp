/*
 * Checks when tweens advance and where they are at a given time: durations, delays, loops, time
 * scale, and the normal, late and fixed update phases. Most moves use linear easing, so the
 * expected position is simply the share of the duration that has passed. Frames last a sixtieth of
 * a second unless a test passes its own length to Step.
 */
#include "engine/reflect/type_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, LinearMoveIsHalfwayAfterHalfItsDurationAndEndsExactly) {
  int completions = 0;
  DOMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  StepSeconds(0.5);
  EXPECT_TRUE(Near(transform.position(), {5, 0, 0}, 1e-3f));
  StepSeconds(0.5);
  EXPECT_EQ(transform.position(), Vector3(10, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Count(), 0u);
  // More time after the end must not run the complete callback again.
  StepSeconds(0.5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, TimeScaleZeroHoldsGameTimeTweensWhileRealTimeTweensMoveOn) {
  Transform& realTime = world.CreateGameObject("RealTime").transform();
  DOMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear);
  // SetUpdate(true) makes this tween follow real time and ignore the time scale.
  DOMove(realTime, {10, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(true);
  StepSeconds(0.25);
  Time::set_timeScale(0);
  StepSeconds(0.25);
  EXPECT_TRUE(Near(transform.position(), {2.5f, 0, 0}, 1e-3f));
  EXPECT_TRUE(Near(realTime.position(), {5, 0, 0}, 1e-3f));
  // Game time has advanced 0.25 + 0 + 2 * 0.25 = 0.75 seconds by the end, and real time 3 * 0.25 =
  // 0.75, so both objects finish this step at 7.5.
  Time::set_timeScale(2);
  StepSeconds(0.25);
  EXPECT_TRUE(Near(transform.position(), {7.5f, 0, 0}, 1e-3f));
  EXPECT_TRUE(Near(realTime.position(), {7.5f, 0, 0}, 1e-3f));
}

TEST_F(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
  DOMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  StepSeconds(0.25);
  EXPECT_EQ(transform.position(), vec3::zero);
  transform.set_position({4, 0, 0});  // moved by someone else before the tween starts
  // The first 0.25 seconds use up the rest of the delay, and the other 0.5 are half the move.
  // Starting from 4, halfway to 10 is 7. Had the start been read at creation, it would be 5.
  StepSeconds(0.25 + 0.5);
  EXPECT_TRUE(Near(transform.position(), {7, 0, 0}, 1e-3f));
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  // Game time to run, which may go past the last loop to check the resting place.
  double seconds;
  float expectedX;
};

// Names the case in test output.
void PrintTo(const LoopCase& c, std::ostream* out) {
  *out << c.name;
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PositionAfterLoops) {
  const LoopCase& c = GetParam();
  transform.set_position({1, 0, 0});
  DOMove(transform, {3, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  StepSeconds(c.seconds);
  EXPECT_NEAR(transform.position().x, c.expectedX, 1e-3f);
}

// Every case moves from 1 to 3, one second a loop. Yoyo at 1.25 is a quarter of the way back, 2.5.
// Incremental at 2.5 has added two full loops of 2 and half of a third, 1 + 4 + 1 = 6. The endless
// yoyo at 10.5 is in its eleventh pass, which runs forward, so it is at 2.
INSTANTIATE_TEST_SUITE_P(
    All, TweenLoops,
    ::testing::Values(LoopCase{"restart_second_pass", LoopType::Restart, 3, 1.5, 2},
                      LoopCase{"restart_ends_at_end", LoopType::Restart, 3, 4, 3},
                      LoopCase{"yoyo_on_the_way_back", LoopType::Yoyo, 2, 1.25, 2.5f},
                      LoopCase{"yoyo_returns_to_start", LoopType::Yoyo, 2, 3, 1},
                      LoopCase{"yoyo_odd_count_ends_at_end", LoopType::Yoyo, 3, 4, 3},
                      LoopCase{"incremental_carries_on", LoopType::Incremental, 3, 2.5, 6},
                      LoopCase{"incremental_ends_after_all", LoopType::Incremental, 3, 4, 7},
                      LoopCase{"endless_yoyo_keeps_going", LoopType::Yoyo, -1, 10.5, 2}),
    testing_support::CaseName());

// Reads two transforms in LateUpdate.
class LateProbe : public Behaviour {
  FG_REFLECTED(LateProbe, Behaviour)

 public:
  // Must be set before the first frame reaches this component, since calling an empty
  // std::function throws.
  std::function<void()> onLateUpdate;
  void LateUpdate() override { onLateUpdate(); }
};

FG_DEFINE_TYPE(LateProbe) {}

TEST_F(TweenTiming, NormalTweensMoveBeforeLateUpdateAndLateTweensAfterIt) {
  Transform& late = world.CreateGameObject("Late").transform();
  DOMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear);
  DOMove(late, {10, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(UpdateType::Late);
  // Starting at -1, a value the move never takes, makes the checks fail if the probe did not run.
  float normalSeen = -1;
  float lateSeen = -1;
  world.CreateGameObject("Probe").AddComponent<LateProbe>().onLateUpdate = [&] {
    normalSeen = transform.position().x;
    lateSeen = late.position().x;
  };
  Step();
  EXPECT_GT(normalSeen, 0);
  // In the same frame the late tween has not moved yet when LateUpdate runs. By the end of the
  // frame it has caught up with the normal one.
  EXPECT_EQ(lateSeen, 0);
  EXPECT_NEAR(late.position().x, transform.position().x, 1e-5f);
}

TEST_F(TweenTiming, FixedTweensAdvanceOncePerFixedStep) {
  Time::set_fixedDeltaTime(0.02f);
  DOMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
  // Twenty-five fixed steps of 0.02 seconds are half the duration, so x is 5.
  Step(25, 0.02);  // one fixed step per frame
  EXPECT_TRUE(Near(transform.position(), {5, 0, 0}, 1e-3f));
  // With time stopped no fixed steps are due, so ten more frames must leave the object in place.
  Time::set_timeScale(0);
  Step(10, 0.02);
  EXPECT_TRUE(Near(transform.position(), {5, 0, 0}, 1e-3f));
}

TEST_F(TweenTiming, RelativeEndIsAnOffsetFromTheStart) {
  transform.set_position({2, 1, 0});
  // The given vector is added to the start (2, 1, 0), so y keeps its 1 instead of moving to 0.
  DOMove(transform, {1, 0, 0}, 1).SetRelative();
  StepSeconds(1.1);
  EXPECT_EQ(transform.position(), Vector3(3, 1, 0));
}

TEST_F(TweenTiming, NegativeDurationIsReportedAndEndsAtOnce) {
  DOMove(transform, {1, 0, 0}, -2);
  // One frame is enough: the tween jumps to its end and is removed, leaving one warning that names
  // the call and the value.
  Step();
  EXPECT_EQ(transform.position(), Vector3(1, 0, 0));
  EXPECT_EQ(log.Count(LogLevel::Warning, "DOMove: duration -2"), 1);
  EXPECT_EQ(Tweens::Count(), 0u);
}

}  // namespace
}  // namespace engine::test
