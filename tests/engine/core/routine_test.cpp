/*
 * Checks how coroutines run inside the world's frame loop: when they begin, at which point of a
 * frame each kind of wait resumes them, and what ends them early. A host behaviour starts a
 * routine, Step advances the frames, and the test reads what the routine wrote to a Trace or to
 * the shared call log. Routines hold plain pointers to these records and flags, which must
 * therefore stay valid until the last resume. The remaining tests cover delayed calls, given as a
 * function or as the name of a reflected method.
 */
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

using Routines = WorldTest;

// The frame count and game time at which each step of a routine ran.
struct Trace {
  std::vector<std::int64_t> frames;
  std::vector<double> times;
  // Adds to both lists together, so frames[i] and times[i] describe the same step.
  void Mark() {
    frames.push_back(Time::frameCount());
    times.push_back(Time::time());
  }
};

// One mark means the routine is still waiting, two that it has resumed; the difference of the two
// times is the length of the wait.
Routine WaitScaled(Trace* trace, double seconds) {
  trace->Mark();
  co_await WaitSeconds(seconds);
  trace->Mark();
}

Routine WaitReal(Trace* trace, double seconds) {
  trace->Mark();
  co_await WaitRealtime(seconds);
  trace->Mark();
}

// Marks before it waits, so the first mark falls inside StartRoutine and the end needs one resume
// more than the last mark. With a count of 3, started before any frame, it marks frames 0, 1 and 2
// and ends in frame 3.
Routine EveryFrame(Trace* trace, int count) {
  for (int i = 0; i < count; ++i) {
    trace->Mark();
    co_await NextFrame{};
  }
}

Routine Inner(CallLog* calls) {
  calls->push_back("inner begins");
  co_await NextFrame{};
  calls->push_back("inner ends");
}

Routine Outer(CallLog* calls) {
  calls->push_back("outer begins");
  co_await Inner(calls);
  calls->push_back("outer goes on");
}

Routine Throws() {
  // Waiting first moves the throw out of StartRoutine and into a resume by the world.
  co_await NextFrame{};
  throw std::runtime_error("routine failed");
}

Routine Until(Trace* trace, const bool* flag) {
  co_await WaitUntil([flag] { return *flag; });
  trace->Mark();
}

Routine AtPoints(CallLog* calls) {
  co_await EndOfFrame{};
  calls->push_back("end of frame");
  co_await WaitFixedStep{};
  calls->push_back("fixed step");
}

// The host is a Recorder, so its callbacks land in the same log as the routines' entries and the
// order between them can be checked.
Behaviour& MakeHost(World& world, const std::string& name = "Host") {
  return world.CreateGameObject(name).AddComponent<Recorder>();
}

// A scaled wait of 0.5 s takes 30 frames at scale 1 and 60 at 0.5. At 0.1 it would take 300, more
// than the 120 the test runs, and at 0 game time stands still.
struct TimeScaleCase {
  float timeScale;
  bool scaledResumesWithinTwoSeconds;
};

class RoutinesUnderTimeScale : public WorldTest,
                               public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(RoutinesUnderTimeScale, ScaledWaitsFollowGameTimeAndRealtimeWaitsDoNot) {
  Time::set_timeScale(GetParam().timeScale);
  Behaviour& host = MakeHost(world);
  Trace scaled, real;
  host.StartRoutine(WaitScaled(&scaled, 0.5));
  host.StartRoutine(WaitReal(&real, 0.5));
  Step(120);  // two seconds of real time

  ASSERT_EQ(real.frames.size(), 2u);
  EXPECT_NEAR(static_cast<double>(real.frames[1]), 30.0, 1.0)
      << "0.5 s of real time is 30 frames at any time scale";
  if (GetParam().scaledResumesWithinTwoSeconds) {
    ASSERT_EQ(scaled.frames.size(), 2u);
    // Reached only for cases that resume, so the scale is never 0 in this division.
    const double expectedFrames = 0.5 / (kFrame * GetParam().timeScale);
    EXPECT_NEAR(static_cast<double>(scaled.frames[1]), expectedFrames, 1.0);
    EXPECT_GE(scaled.times[1] - scaled.times[0], 0.5);
  } else {
    EXPECT_EQ(scaled.frames.size(), 1u) << "resumed although game time did not reach 0.5 s";
  }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RoutinesUnderTimeScale,
                         ::testing::Values(TimeScaleCase{1.0f, true}, TimeScaleCase{0.5f, true},
                                           TimeScaleCase{0.1f, false}, TimeScaleCase{0.0f, false}));

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitThenOncePerFrame) {
  Behaviour& host = MakeHost(world);
  Trace trace;
  host.StartRoutine(EveryFrame(&trace, 3));
  EXPECT_EQ(trace.frames, (std::vector<std::int64_t>{0}));
  Step(3);
  EXPECT_EQ(trace.frames, (std::vector<std::int64_t>{0, 1, 2}));
  EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(Routines, NextFrameFromUpdateResumesInTheFollowingFrame) {
  auto& host = world.CreateGameObject("Host").AddComponent<Recorder>();
  Trace trace;
  bool started = false;
  host.onUpdate = [&](Recorder& self) {
    if (!started) self.StartRoutine(EveryFrame(&trace, 2));
    started = true;
  };
  Step(3);
  // The routine starts during the Update of frame 1, before that frame resumes waiting routines,
  // yet its NextFrame must not be met until frame 2.
  EXPECT_EQ(trace.frames, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(Routines, StopWhenTheirObjectIsDeactivatedButNotWhenTheBehaviourIsDisabled) {
  Behaviour& host = MakeHost(world);
  Trace trace;
  host.StartRoutine(EveryFrame(&trace, 100));
  Step(2);
  host.set_enabled(false);
  Step(2);
  // One mark at the start and one in each of four frames, two of them with the host disabled.
  EXPECT_EQ(trace.frames.size(), 5u) << "a disabled behaviour's routines go on";

  host.gameObject().SetActive(false);
  Step(2);
  host.gameObject().SetActive(true);
  Step(2);
  // Deactivation ended the routine for good; activating the object again does not pick it up where
  // it stopped.
  EXPECT_EQ(trace.frames.size(), 5u);
  EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(Routines, AreRefusedOnAnInactiveObject) {
  Behaviour& host = MakeHost(world);
  host.gameObject().SetActive(false);
  Trace trace;
  // An id of 0 means refused. The empty trace shows that creating a routine runs none of its body;
  // only starting it does.
  EXPECT_EQ(host.StartRoutine(EveryFrame(&trace, 2)), 0u);
  EXPECT_TRUE(trace.frames.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the object is inactive"));
}

TEST_F(Routines, StopWithTheirBehaviour) {
  Behaviour& host = MakeHost(world);
  Trace trace;
  host.StartRoutine(EveryFrame(&trace, 100));
  Destroy(&host);
  Step(3);
  EXPECT_EQ(trace.frames.size(), 2u) << "resumed once in the destroying frame, then gone";
  EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(Routines, StopRoutineStopsOnlyThatOne) {
  Behaviour& host = MakeHost(world);
  Trace kept, stopped;
  host.StartRoutine(EveryFrame(&kept, 5));
  const RoutineId id = host.StartRoutine(EveryFrame(&stopped, 5));
  host.StopRoutine(id);
  Step(5);
  EXPECT_EQ(kept.frames.size(), 5u);
  EXPECT_EQ(stopped.frames.size(), 1u);
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEnd) {
  Behaviour& host = MakeHost(world);
  host.StartRoutine(Outer(&calls));
  Step(2);
  // Waiting routines resume between Update and LateUpdate. The outer one goes on in the same
  // resume that ends the inner one, without losing a frame.
  EXPECT_EQ(calls,
            (CallLog{"Host.Awake", "Host.OnEnable", "outer begins", "inner begins", "Host.Start",
                     "Host.Update", "inner ends", "outer goes on", "Host.LateUpdate",
                     "Host.FixedUpdate", "Host.Update", "Host.LateUpdate"}));
}

TEST_F(Routines, StoppingAnOuterRoutineReleasesTheNestedOne) {
  Behaviour& host = MakeHost(world);
  const RoutineId id = host.StartRoutine(Outer(&calls));
  host.StopRoutine(id);
  Step(2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "inner ends"), 0);
  EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithAnErrorNamingItsOwner) {
  Behaviour& host = MakeHost(world, "Thrower");
  host.StartRoutine(Throws());
  // The throw comes in the first of these frames; the other two show that the failed routine is
  // not resumed again.
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Error, "routine of Recorder of 'Thrower': routine failed"), 1);
  EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(Routines, WaitUntilChecksFromTheNextFrame) {
  Behaviour& host = MakeHost(world);
  bool flag = true;
  Trace trace;
  host.StartRoutine(Until(&trace, &flag));
  // The flag is already true, but the condition is not tried inside StartRoutine; the first check
  // comes in frame 1.
  EXPECT_TRUE(trace.frames.empty());
  Step();
  EXPECT_EQ(trace.frames, (std::vector<std::int64_t>{1}));

  flag = false;
  Trace later;
  host.StartRoutine(Until(&later, &flag));
  Step(3);
  EXPECT_TRUE(later.frames.empty());
  flag = true;
  // The second routine starts after frame 1 and finds the flag false in frames 2, 3 and 4, so
  // frame 5 is the first that can pass.
  Step();
  EXPECT_EQ(later.frames, (std::vector<std::int64_t>{5}));
}

TEST_F(Routines, EndOfFrameAndFixedStepResumeAtTheirPoints) {
  auto& host = world.CreateGameObject("Host").AddComponent<Recorder>();
  host.StartRoutine(AtPoints(&calls));
  // Drops only the host's Awake and OnEnable, since the routine waits before it writes anything.
  calls.clear();
  Step(2);
  EXPECT_EQ(calls, (CallLog{"Host.Start", "Host.Update", "Host.LateUpdate", "end of frame",
                            "Host.FixedUpdate", "fixed step", "Host.Update", "Host.LateUpdate"}));
}

TEST_F(Routines, InvokeCallsAfterTheDelayAndCancelStopsIt) {
  Behaviour& host = MakeHost(world);
  int fired = 0, cancelled = 0;
  host.Invoke(
      "Fire", [&] { ++fired; }, 0.1f);
  host.Invoke(
      "Cancelled", [&] { ++cancelled; }, 0.1f);
  EXPECT_TRUE(host.IsInvoking("Fire"));
  host.CancelInvoke("Cancelled");
  // 0.1 s is six frames: five are too few and seven are enough, with a frame to spare for
  // rounding.
  Step(5);
  EXPECT_EQ(fired, 0);
  Step(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(host.IsInvoking());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {

// A behaviour with a method designers may name in Invoke.
class Bumper : public Behaviour {
  FG_REFLECTED(Bumper, Behaviour)

 public:
  void Bump() { ++bumps; }
  int bumps = 0;
};

FG_DEFINE_TYPE(Bumper) {
  // Registering the method under this name is what lets Invoke find it from a string.
  type.Method("Bump", &Bumper::Bump);
}

namespace {

TEST_F(Routines, InvokeByNameCallsTheWireableMethodAndRepeats) {
  auto& bumper = world.CreateGameObject("B").AddComponent<Bumper>();
  bumper.Invoke("Bump", 0.05f);
  bumper.InvokeRepeating("Bump", 0.2f, 0.1f);
  // No method has this name, which must end in a warning and leave the pending Bump calls alone.
  bumper.Invoke("Missing", 0.0f);
  Step(4);  // 0.067 s
  EXPECT_EQ(bumper.bumps, 1);
  Step(20);  // 0.4 s: the repeating one fired at 0.2, 0.3 and 0.4
  EXPECT_EQ(bumper.bumps, 4);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invoke of 'Missing' on Bumper of 'B' failed"));
  bumper.CancelInvoke("Bump");
  // Without the cancel, these 20 frames would reach 0.73 s and add the calls due at 0.5, 0.6 and
  // 0.7 s.
  Step(20);
  EXPECT_EQ(bumper.bumps, 4);
}

}  // namespace
}  // namespace engine::test
