/*
 * Checks how tweens end: killed by handle, target, game object or id, all at once, or because
 * their target was destroyed. Tests start tweens, step some frames, end them, then compare the
 * value left behind, the callbacks that ran and the number of live tweens. Completing sets the
 * final value and runs the complete callback before the kill callback, whereas a plain kill leaves
 * the value where it is. A handle stays harmless after its tween has ended.
 */
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

// Which callbacks a tween ran, in order.
struct Calls {
  // Repeated updates are stored as one entry, so expected lists do not depend on the number of
  // frames.
  std::vector<std::string> names;
  // The callbacks keep a pointer to this object, so it must stay in place for as long as the tween
  // may call them.
  void Watch(TweenHandle handle) {
    handle
        .OnUpdate([this] {
          if (names.empty() || names.back() != "update") names.push_back("update");
        })
        .OnComplete([this] { names.push_back("complete"); })
        .OnKill([this] { names.push_back("kill"); });
  }
};

struct KillCase {
  const char* name;
  // Passed to Kill: true jumps to the end value first, false leaves the value as it is.
  bool complete;
  float expectedX;
  std::vector<std::string> expectedCalls;
};

// Names the case in test output.
void PrintTo(const KillCase& c, std::ostream* out) {
  *out << c.name;
}

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, LeavesTheValueOrCompletesIt) {
  const KillCase& c = GetParam();
  Calls seen;
  TweenHandle handle = DOMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear);
  seen.Watch(handle);
  StepSeconds(0.5);
  handle.Kill(c.complete);
  // Half of a linear move to 10 is 5, which a plain kill keeps. Completing gives 10.
  EXPECT_NEAR(transform.position().x, c.expectedX, 1e-3f);
  EXPECT_FALSE(handle.IsActive());
  handle.Kill(c.complete);  // a second kill of an ended tween does nothing
  // Another second shows that nothing goes on moving the object and that no callback runs twice.
  StepSeconds(1);
  EXPECT_NEAR(transform.position().x, c.expectedX, 1e-3f);
  EXPECT_EQ(seen.names, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(
    All, TweenKill,
    ::testing::Values(KillCase{"without_completing", false, 5, {"update", "kill"}},
                      KillCase{"completing", true, 10, {"update", "complete", "kill"}}),
    testing_support::CaseName());

TEST_F(TweenTest, KillingAYoyoWithCompletingEndsWhereItsLastLoopWould) {
  transform.set_position({1, 0, 0});
  TweenHandle handle = DOMove(transform, {3, 0, 0}, 1).SetLoops(2, LoopType::Yoyo);
  StepSeconds(0.5);
  handle.Complete();
  // Two yoyo loops go from 1 to 3 and back, so completing lands on 1 although the tween was on its
  // way to 3.
  EXPECT_EQ(transform.position(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, KillingATweenStillInItsDelayWithCompletingSetsTheEnd) {
  int completions = 0;
  DOScale(transform, 3, 1).SetDelay(2).OnComplete([&] { ++completions; });
  Step();
  // Only one frame of the two second delay has passed, so the tween has not started, yet
  // completing still applies the end value. The result is the number of tweens killed.
  EXPECT_EQ(Tweens::Kill(transform, true), 1);
  EXPECT_EQ(transform.localScale(), Vector3(3));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByGameObjectReachesTheTweensOfItsComponentsOnly) {
  Transform& other = world.CreateGameObject("Other").transform();
  DOMove(transform, {1, 0, 0}, 1);
  DOScale(transform, 2, 1);
  DOMove(other, {1, 0, 0}, 1);
  // The tweens target the Transform, but asking by game object finds them as well.
  EXPECT_TRUE(Tweens::IsTweening(object));
  EXPECT_TRUE(Tweens::IsTweening(transform));
  EXPECT_EQ(Tweens::Count(), 3u);
  // Both tweens of the object's transform are killed, while the one on the other object remains.
  EXPECT_EQ(Tweens::Kill(object), 2);
  EXPECT_FALSE(Tweens::IsTweening(transform));
  EXPECT_TRUE(Tweens::IsTweening(other));
  EXPECT_EQ(Tweens::Count(), 1u);
}

TEST_F(TweenTest, KillByIdAndKillAll) {
  Transform& other = world.CreateGameObject("Other").transform();
  DOMove(transform, {1, 0, 0}, 1).SetId("intro");
  // An id may be shared by tweens on different targets, and one Kill ends them all.
  DOMove(other, {1, 0, 0}, 1).SetId("intro");
  DOScale(other, 2, 1);
  EXPECT_EQ(Tweens::Kill("intro"), 2);
  EXPECT_EQ(Tweens::Count(), 1u);
  // Only the scale tween on the other object is left. Completing it sets the scale to 2 without
  // waiting for its second to pass.
  EXPECT_EQ(Tweens::KillAll(true), 1);
  EXPECT_EQ(other.localScale(), Vector3(2));
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensWithoutTouchingIt) {
  GameObject& doomed = world.CreateGameObject("Doomed");
  Calls seen;
  TweenHandle move = DOMove(doomed.transform(), {10, 0, 0}, 1);
  // This tween is still waiting in its delay when the target goes away, so it covers the case
  // where no value has been written yet.
  TweenHandle delayed = DOScale(doomed.transform(), 2, 1).SetDelay(5);
  seen.Watch(move);
  bool killCallbackRan = false;
  delayed.OnKill([&] { killCallbackRan = true; });
  StepSeconds(0.25);
  DestroyImmediate(&doomed);
  // One more frame lets the manager meet the missing target. Both tweens must end with a kill and
  // no complete, and without an error in the log.
  Step();
  EXPECT_EQ(seen.names, (std::vector<std::string>{"update", "kill"}));
  EXPECT_TRUE(killCallbackRan);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(delayed.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, DestroyedTargetIsNotCompletedByKillAll) {
  GameObject& doomed = world.CreateGameObject("Doomed");
  Calls seen;
  seen.Watch(DOMove(doomed.transform(), {10, 0, 0}, 1));
  DestroyImmediate(&doomed);
  // No frame has run since the target was destroyed, so the tween still counts as one killed. It
  // must skip completing, because there is no object left to write to.
  EXPECT_EQ(Tweens::KillAll(true), 1);
  EXPECT_EQ(seen.names, (std::vector<std::string>{"kill"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, HandleOfAnEndedTweenReadsInactiveAndIgnoresSetters) {
  TweenHandle handle = DOMove(transform, {1, 0, 0}, 0.1f);
  StepSeconds(0.5);
  EXPECT_FALSE(handle.IsActive());
  bool called = false;
  // Each setter returns a usable handle even when the tween is gone, so the chain must run through
  // without effect.
  handle.SetLoops(-1).SetDelay(1).OnComplete([&] { called = true; }).Kill(true);
  StepSeconds(0.5);
  EXPECT_FALSE(called);
  // A default handle refers to no tween and reads as inactive too.
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  int updates = 0;
  DOMove(transform, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
    ++updates;
    // Only the first update throws. The total of 30 is half a second at 60 frames, so the throwing
    // call counts and no later update is lost.
    if (updates == 1) throw std::runtime_error("boom");
  });
  StepSeconds(1);
  EXPECT_EQ(transform.position(), Vector3(1, 0, 0));
  EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
  EXPECT_EQ(updates, 30);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensWhileTheyRun) {
  Transform& other = world.CreateGameObject("Other").transform();
  TweenHandle victim = DOMove(other, {5, 0, 0}, 1);
  // Both calls happen while the manager is working through its tweens, so its list must tolerate a
  // removal and an addition from inside a callback.
  DOMove(transform, {1, 0, 0}, 0.1f).OnComplete([&] {
    victim.Kill();
    DOScale(transform, 2, 0.1f);
  });
  StepSeconds(0.5);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(transform.localScale(), Vector3(2));
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, HandleFindsItsTweenOnlyInItsOwnManager) {
  TweenHandle handle = DOMove(transform, {1, 0, 0}, 1);
  EXPECT_TRUE(handle.IsActive());
  {
    // A handle looks its tween up in the current manager only.
    World other;
    // While this second manager exists it is the current one. When the scope closes, the first is
    // current again and the same handle finds its tween.
    TweenManager otherTweens(other);
    EXPECT_FALSE(handle.IsActive());
  }
  EXPECT_TRUE(handle.IsActive());
}

}  // namespace
}  // namespace engine::test
