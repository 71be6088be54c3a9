/*
 * Steps a world with a timer scheduler and checks on which frame timer callbacks run, in game time
 * and in real time. Observable::Timer is given no scheduler and uses the current one, so the
 * fixture's must exist before a test subscribes. Each subscription starts a timer of its own and
 * returns a disposable that cancels it.
 */
#include "engine/core/time.h"
#include "engine/rx/composite_disposable.h"
#include "engine/rx/observable.h"
#include "engine/rx/timer_scheduler.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

class RxTimer : public WorldTest {
 protected:
  TimerScheduler timers{world};
  int fired = 0;
  std::function<void()> Count() {
    return [this] { ++fired; };
  }
};

TEST_F(RxTimer, FiresOnceWhenItsGameTimeHasPassed) {
  std::int64_t firedOnFrame = 0;
  // Half a second is 30 frames of a sixtieth, so 29 steps are one too few.
  Observable::Timer(0.5).Subscribe([&] {
    ++fired;
    firedOnFrame = Time::frameCount();
  });
  Step(29);
  EXPECT_EQ(fired, 0);
  Step(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(firedOnFrame, 30);
  Step(60);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(RxTimer, GameTimeTimersFollowTheTimeScaleAndRealTimeOnesDoNot) {
  int realFired = 0;
  Observable::Timer(0.5).Subscribe(Count());
  Observable::Timer(0.5, true).Subscribe([&] { ++realFired; });
  Time::set_timeScale(0);
  Step(60);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(realFired, 1);
  // At double scale a frame adds 1/30 s, so 15 frames make up 0.5 s; the 60 frames at scale 0
  // added nothing.
  Time::set_timeScale(2);
  Step(14);
  EXPECT_EQ(fired, 0);
  Step(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(RxTimer, DisposedTimerNeverFires) {
  Disposable subscription = Observable::Timer(0.1).Subscribe(Count());
  Step(3);
  subscription.Dispose();
  subscription.Dispose();
  Step(30);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(subscription.IsDisposed());
}

TEST_F(RxTimer, TimerDisposedByAnotherDueTheSameFrameDoesNotFire) {
  Disposable second;
  // Captured by reference, since `second` is only assigned on the next line. This timer is
  // subscribed first and has to run first for the cancelling to count.
  Observable::Timer(0.1).Subscribe([&] { second.Dispose(); });
  second = Observable::Timer(0.1).Subscribe(Count());
  Step(10);
  EXPECT_EQ(fired, 0);
}

TEST_F(RxTimer, EachSubscriptionRunsItsOwnTimer) {
  const TimerObservable timer = Observable::Timer(0.1);
  timer.Subscribe(Count());
  Disposable cancelled = timer.Subscribe(Count());
  timer.Subscribe(Count());
  cancelled.Dispose();
  Step(10);
  EXPECT_EQ(fired, 2);
}

TEST_F(RxTimer, TimerStartedByACallbackWaitsForALaterFrame) {
  // The inner timer is due at once, yet it is not run in the pass that started it, so a callback
  // that restarts itself cannot hold up a frame.
  Observable::Timer(0).Subscribe([&] { Observable::Timer(0).Subscribe(Count()); });
  Step();
  EXPECT_EQ(fired, 0);
  Step();
  EXPECT_EQ(fired, 1);
}

TEST_F(RxTimer, ThrowingCallbackIsLoggedAndOthersStillFire) {
  // Subscribed before the counting timer, so that one firing shows the pass went on after the
  // exception.
  Observable::Timer(0.1).Subscribe([] { throw std::runtime_error("timer broke"); });
  Observable::Timer(0.1).Subscribe(Count());
  Step(10);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "timer broke"), 1);
}

TEST_F(RxTimer, SubscriptionOfAnotherWorldIsStillDisposable) {
  Disposable subscription = Observable::Timer(0.1).Subscribe(Count());
  {
    World other;
    TimerScheduler otherTimers(other);
    // The disposable has to reach the scheduler it was made with, not whichever is current.
    subscription.Dispose();  // while the other scheduler is current
  }
  Step(10);
  EXPECT_EQ(fired, 0);
}

TEST_F(RxTimer, CompositeMemberStopsTimersWhenItsOwnerGoes) {
  {
    // Leaving the scope destroys the group and cancels the timer before any frame has run.
    CompositeDisposable owned;
    Observable::Timer(0.1).Subscribe(Count()).AddTo(owned);
  }
  Step(10);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace engine::test
