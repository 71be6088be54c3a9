// Actions that wrap other actions: in which order, how often and when they fire theirs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_probe.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/actions/cooldown_action.h"
#include "game/actions/delayed_action.h"
#include "game/actions/hit_pause_action.h"
#include "game/actions/once_action.h"
#include "game/actions/random_chance_action.h"
#include "game/actions/random_sample_action.h"
#include "game/actions/series_action.h"
#include "game/actions/shift_splitter_action.h"
#include "game/actions/toggle_action.h"
#include "game/triggers/start_mono_trigger.h"
#include "game/triggers/trigger_group.h"
#include "game/triggers/update_mono_trigger.h"
#include "toolkit_fixture.h"

namespace flockguard::test {
namespace {

using Order = std::vector<std::string>;

// Make and Probe are public because the builders in the case tables are lambdas outside the class
// that get the fixture by reference.
class ActionTest : public ToolkitTest {
 public:
  // Each component gets a new object of its own, so a test can destroy one action without taking
  // another with it. The name matters: probes write it into the order, and warnings quote it.
  template <typename A>
  A& Make(const std::string& name) {
    return world.CreateGameObject(name).AddComponent<A>();
  }
  // Every probe made here writes into the fixture's one list, which is how fires of different
  // probes can be compared in sequence.
  ActionProbe& Probe(const std::string& name) {
    auto& probe = Make<ActionProbe>(name);
    probe.order = &order;
    return probe;
  }

 protected:
  // Fires `action` `times` times, a frame apart.
  void FireFrames(ActionBase& action, int times) {
    for (int i = 0; i < times; ++i) {
      action.Fire();
      Step();
    }
  }

  Order order;
};

// Test parameters are created before any fixture exists, so a case holds a function that builds
// its wrapper later, inside the running test's world. The name in `what` becomes part of the
// test's name and must be unique and free of spaces.
struct WrapperCase {
  const char* what;
  // Builds the wrapper over probes made by the fixture and gives it back.
  std::function<ActionBase&(ActionTest&)> build;
  int fires;
  Order expected;
};

class WrapperTest : public ActionTest, public ::testing::WithParamInterface<WrapperCase> {};

// Comparing the whole list checks the number of fires as well as their order: one too many fails
// just like two swapped.
TEST_P(WrapperTest, FiresItsActionsInTurn) {
  ActionBase& wrapper = GetParam().build(*this);
  FireFrames(wrapper, GetParam().fires);
  EXPECT_EQ(order, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, WrapperTest,
    ::testing::Values(WrapperCase{"ToggleFiredThreeTimes",
                                  [](ActionTest& fixture) -> ActionBase& {
                                    // Three fires, not two, so that the way back from "off" to
                                    // "on" is covered too.
                                    auto& toggle = fixture.Make<ToggleAction>("Toggle");
                                    toggle.enabledAction = &fixture.Probe("on");
                                    toggle.disabledAction = &fixture.Probe("off");
                                    return toggle;
                                  },
                                  3,
                                  {"on", "off", "on"}},
                      WrapperCase{"OnceFiredTwice",
                                  [](ActionTest& fixture) -> ActionBase& {
                                    auto& once = fixture.Make<OnceAction>("Once");
                                    once.action = &fixture.Probe("inner");
                                    return once;
                                  },
                                  2,
                                  {"inner"}},
                      WrapperCase{"SeriesInListOrder",
                                  [](ActionTest& fixture) -> ActionBase& {
                                    auto& series = fixture.Make<SeriesAction>("Series");
                                    ActionProbe& a = fixture.Probe("a");
                                    ActionProbe& b = fixture.Probe("b");
                                    // The list differs from the order in which the probes were
                                    // made and names b twice, so firing by creation order or
                                    // skipping repeats would fail.
                                    series.actions = {&b, &a, &b};
                                    return series;
                                  },
                                  1,
                                  {"b", "a", "b"}},
                      WrapperCase{"ShiftSplitterWithoutShift",
                                  [](ActionTest& fixture) -> ActionBase& {
                                    // No key is pressed in this test, so both fires take the
                                    // standard branch and "shifted" stays out of the list.
                                    auto& splitter = fixture.Make<ShiftSplitterAction>("Splitter");
                                    splitter.shiftAction = &fixture.Probe("shifted");
                                    splitter.standardAction = &fixture.Probe("standard");
                                    return splitter;
                                  },
                                  2,
                                  {"standard", "standard"}}),
    [](const ::testing::TestParamInfo<WrapperCase>& wrapper) { return wrapper.param.what; });

TEST_F(ActionTest, AWrapperWhoseActionIsGoneWarnsAndGoesOn) {
  auto& series = Make<SeriesAction>("Series");
  ActionProbe& gone = Probe("gone");
  ActionProbe& kept = Probe("kept");
  series.actions = {&gone, &kept};
  // Immediate, so that the object is gone before the next line fires the series. From here on
  // `gone` must not be used.
  world.DestroyImmediate(&gone.gameObject());
  series.Fire();
  EXPECT_EQ(order, Order{"kept"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SeriesAction on 'Series'"));
}

TEST_F(ActionTest, ATriggerGroupFiresEveryTriggerBelowItInHierarchyOrder) {
  engine::GameObject& root = world.CreateGameObject("Group");
  auto& group = root.AddComponent<TriggerGroup>();
  auto& first = root.AddComponent<StartMonoTrigger>();
  engine::GameObject& child = world.CreateGameObject("Child", &root.transform());
  auto& second = child.AddComponent<UpdateMonoTrigger>();
  engine::GameObject& sleeping = world.CreateGameObject("Sleeping", &root.transform());
  // Put to sleep before its trigger is added, so that the trigger does not fire by itself in the
  // Step below.
  sleeping.SetActive(false);
  auto& third = sleeping.AddComponent<StartMonoTrigger>();
  first.action = &Probe("first");
  // A trigger without an action does nothing, and the others still fire.
  third.action = &Probe("third");
  // The first trigger fires on its own when it starts. Clearing the list afterwards leaves only
  // what FireAll causes.
  Step();
  order.clear();

  group.Reset();
  ASSERT_EQ(group.triggers.size(), 3u);
  EXPECT_EQ(group.triggers[1].get(), &second);
  group.FireAll();
  EXPECT_EQ(order, (Order{"first", "third"}));
}

// The draws a chance or a sample makes, told in advance by a copy of the world's generator.
TEST_F(ActionTest, ChancesFireOnTheWorldsDrawsFromNoneToAll) {
  for (const int chance : {0, 1, 50, 99, 100}) {
    SCOPED_TRACE(chance);
    auto& action = Make<RandomChanceAction>("Chance");
    ActionProbe& probe = Probe("inner");
    action.percentageChance = chance;
    action.action = &probe;
    // A copy, so its draws do not advance the world's generator. Both begin in the same state and
    // stay level as long as the action makes one draw per fire.
    engine::Random twin = engine::Random::Current();
    int expected = 0;
    for (int i = 0; i < 300; ++i) {
      action.Fire();
      // Draws run from 0 to 99: none is below 0 and all are below 100, so the two ends are
      // certain. With a chance of 1 only a draw of 0 fires.
      if (twin.Range(0, 100) < chance) ++expected;
    }
    const int fired = static_cast<int>(probe.firedAt.size());
    EXPECT_EQ(fired, expected);
    // These bounds do not lean on the twin, so they would still catch a mistake made alike in the
    // action and in the expectation.
    if (chance == 0) {
      EXPECT_EQ(fired, 0);
    } else if (chance == 100) {
      EXPECT_EQ(fired, 300);
    } else if (chance == 1) {
      EXPECT_GT(fired, 0) << "a chance of 1 in 100 fires now and then";
    }
  }
}

TEST_F(ActionTest, ASampleFiresTheDrawnActionOnly) {
  auto& sample = Make<RandomSampleAction>("Sample");
  sample.actions = {&Probe("a"), &Probe("b"), &Probe("c")};
  engine::Random twin = engine::Random::Current();
  Order expected;
  for (int i = 0; i < 30; ++i) {
    sample.Fire();
    // Turns the drawn index into the name of the probe at that place in the list: 0 gives "a", 2
    // gives "c".
    expected.push_back(std::string(1, static_cast<char>('a' + twin.Range(0, 3))));
  }
  EXPECT_EQ(order, expected);
}

class TimedActionTest : public ActionTest {
 protected:
  // Steps to `seconds` from the start, firing `action` at the first frame at or after each time.
  void RunFiring(ActionBase& action, std::vector<double> times, double seconds) {
    const double start = world.clock().time;
    std::size_t next = 0;
    while (world.clock().time - start < seconds) {
      // The small slack absorbs rounding in the summed clock, without which a fire could slip to
      // the next frame. At most one fire happens per frame, and `times` must be in ascending
      // order.
      if (next < times.size() && world.clock().time - start >= times[next] - 1e-9) {
        // Keeps the time of the frame that really fired, which may be a little after the one asked
        // for.
        fireTimes.push_back(world.clock().time - start);
        action.Fire();
        ++next;
      }
      Step();
    }
  }
  std::vector<double> Relative(const std::vector<double>& at) const {
    std::vector<double> relative;
    for (double t : at)
      relative.push_back(t - fireBase);
    return relative;
  }

  std::vector<double> fireTimes;
  // Must be set right before RunFiring, with no Step between, so that Relative and fireTimes count
  // from the same moment.
  double fireBase = 0;
};

TEST_F(TimedActionTest, ACooldownIgnoresFiresUntilItsDelayIsOver) {
  auto& cooldown = Make<CooldownAction>("Cooldown");
  ActionProbe& probe = Probe("inner");
  cooldown.delay = 2;
  cooldown.action = &probe;
  fireBase = world.clock().time;
  // The fire at 0 passes and starts a wait until 2, the one at 1 is ignored, and the one at 2.5
  // passes. Had the ignored fire restarted the wait, it would last until 3 and swallow the last
  // one. The new wait runs to 4.5, so the cooldown is still on when the run ends at 3.
  RunFiring(cooldown, {0, 1, 2.5}, 3);
  ASSERT_EQ(probe.firedAt.size(), 2u);
  EXPECT_NEAR(probe.firedAt[0] - fireBase, 0, 1e-9);
  // Index 2, because fireTimes also holds the ignored fire.
  EXPECT_NEAR(probe.firedAt[1] - fireBase, fireTimes[2], 1e-9);
  EXPECT_TRUE(cooldown.IsInCooldown());
}

TEST_F(TimedActionTest, ADelayedActionFiresOnceForEachFireItsDelayLater) {
  auto& delayed = Make<DelayedAction>("Delayed");
  ActionProbe& probe = Probe("inner");
  delayed.action = &probe;
  fireBase = world.clock().time;
  // The second fire comes while the first is still waiting, so each needs a wait of its own: the
  // probe is due at about 1 and 1.5. The delay is left at its default, which the checks below take
  // to be 1.
  RunFiring(delayed, {0, 0.5}, 2);
  ASSERT_EQ(probe.firedAt.size(), 2u);
  const std::vector<double> at = Relative(probe.firedAt);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_GE(at[i], fireTimes[i] + 1 - 1e-6) << "early";
    EXPECT_LT(at[i], fireTimes[i] + 1 + kFrame) << "a frame late";
  }
  EXPECT_EQ(timers.pending(), 0u);
}

struct DestroyedCase {
  const char* what;
  std::function<ActionBase&(ActionTest&, ActionBase& inner)> build;
};

class DestroyedWaitTest : public ActionTest, public ::testing::WithParamInterface<DestroyedCase> {};

TEST_P(DestroyedWaitTest, AnActionDestroyedBeforeItsTimerIsNeverCalledBack) {
  ActionProbe& probe = Probe("inner");
  ActionBase& action = GetParam().build(*this, probe);
  action.Fire();
  // One for the cooldown, which lets its first fire through at once, and none for the delayed
  // action.
  const std::size_t firedAtOnce = probe.firedAt.size();
  Step();
  // The probe lives on another object and survives, so a late call would still be counted.
  world.DestroyImmediate(&action.gameObject());
  Step(120);
  EXPECT_EQ(probe.firedAt.size(), firedAtOnce);
  EXPECT_EQ(timers.pending(), 0u) << "the timer outlived its action";
}

INSTANTIATE_TEST_SUITE_P(
    Actions, DestroyedWaitTest,
    ::testing::Values(DestroyedCase{"Cooldown",
                                    [](ActionTest& fixture, ActionBase& inner) -> ActionBase& {
                                      auto& a = fixture.Make<CooldownAction>("Cooldown");
                                      a.delay = 1;
                                      a.action = &inner;
                                      return a;
                                    }},
                      DestroyedCase{"Delayed",
                                    [](ActionTest& fixture, ActionBase& inner) -> ActionBase& {
                                      auto& a = fixture.Make<DelayedAction>("Delayed");
                                      a.action = &inner;
                                      return a;
                                    }}),
    [](const ::testing::TestParamInfo<DestroyedCase>& wait) { return wait.param.what; });

}  // namespace
}  // namespace flockguard::test
