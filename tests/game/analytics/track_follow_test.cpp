// Followed values: StartTrack, EndTrack and the token that ends a follow when it is dropped.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/analytics/variable_tracker.h"
#include "game/persistence/save_config.h"
#include "tests/game/analytics/tracker_fixture.h"

namespace flockguard::test {
namespace {

using FollowTest = TrackerTest;

// Turns the expected refusal into text that can be compared. Exceptions of other types pass
// through and fail the test, and a call that does not throw gives "no error".
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "no error";
}

TEST_F(FollowTest, AFollowedValueIsReportedUntilEndTrack) {
  Notification<int> changed;
  // The token has to be kept in a variable, since dropping it ends the follow.
  TrackToken token = VariableTracker::StartTrack("a", 2, changed);
  EXPECT_EQ(Stored("a")->currentIntValue, 2) << "reported at once";
  changed.Invoke(7);
  EXPECT_EQ(Stored("a")->currentIntValue, 7);
  // The first report adds 2 and the change from 2 to 7 adds 5.
  EXPECT_EQ(Stored("a")->addIntValue, 7);

  EXPECT_EQ(MessageOf([&] { (void)VariableTracker::StartTrack("a", 1, changed); }),
            "key a already added");
  EXPECT_EQ(changed.size(), 1u) << "the refused follow attached nothing";

  VariableTracker::EndTrack("a");
  EXPECT_EQ(changed.size(), 0u);
  changed.Invoke(9);
  EXPECT_EQ(Stored("a")->currentIntValue, 7);
  EXPECT_EQ(MessageOf([] { VariableTracker::EndTrack("a"); }), "key a not found");
}

TEST_F(FollowTest, AFloatIsFollowedOnTheFloatFields) {
  Notification<float> changed;
  TrackToken token = VariableTracker::StartTrack("speed", 1.5f, changed);
  // Falling from 1.5 to 0.5 leaves the maximum at 1.5 and counts 1.0 as reduced.
  changed.Invoke(0.5f);
  const VariableData stored = *Stored("speed");
  EXPECT_EQ(stored.type, TrackingVariableType::Float);
  EXPECT_FLOAT_EQ(stored.currentFloatValue, 0.5f);
  EXPECT_FLOAT_EQ(stored.maxFloatValue, 1.5f);
  EXPECT_FLOAT_EQ(stored.reducedFloatValue, 1.0f);
}

TEST_F(FollowTest, DroppingTheTokenEndsTheFollow) {
  Notification<int> changed;
  {
    TrackToken token = VariableTracker::StartTrack("a", 2, changed);
    // The follow now belongs to `moved`, whose end at the closing brace detaches it.
    TrackToken moved = std::move(token);
    token.End();  // a moved-from token holds nothing
    changed.Invoke(3);
    EXPECT_EQ(Stored("a")->currentIntValue, 3);
  }
  EXPECT_EQ(changed.size(), 0u);
  changed.Invoke(4);
  EXPECT_EQ(Stored("a")->currentIntValue, 3);
  EXPECT_EQ(MessageOf([] { VariableTracker::EndTrack("a"); }), "key a not found");
  // The key is free again, so following it anew does not throw.
  TrackToken again = VariableTracker::StartTrack("a", 5, changed);
  EXPECT_EQ(Stored("a")->currentIntValue, 5);
}

TEST_F(FollowTest, AnOldTokenLeavesALaterFollowOfItsKeyAlone) {
  Notification<int> first;
  Notification<int> second;
  TrackToken old = VariableTracker::StartTrack("a", 1, first);
  VariableTracker::EndTrack("a");
  TrackToken current = VariableTracker::StartTrack("a", 2, second);
  // The key is in use again, but by another follow. The old token must tell the two apart, as
  // ending by key alone would cut off `second`.
  old.End();
  second.Invoke(6);
  EXPECT_EQ(Stored("a")->currentIntValue, 6);
  EXPECT_EQ(second.size(), 1u);
}

TEST_F(FollowTest, ATokenOutlivingItsNotificationEndsCleanly) {
  auto changed = std::make_unique<Notification<int>>();
  TrackToken token = VariableTracker::StartTrack("a", 2, *changed);
  // From here the follow's notification no longer exists, so ending the token must not reach into
  // it, yet it still has to free the key.
  changed.reset();  // its owner destroyed first
  token.End();
  Notification<int> next;
  TrackToken again = VariableTracker::StartTrack("a", 3, next);
  EXPECT_EQ(Stored("a")->currentIntValue, 3);
}

TEST_F(FollowTest, AFollowWhoseFirstReportFailsIsNotKept) {
  // With the backend moved out the first report cannot be stored and throws. It must be put back
  // before the follow further down, which needs it.
  std::unique_ptr<ISavingType> backend = std::move(SaveConfig::Instance().savingBackend);
  Notification<int> changed;
  EXPECT_THROW((void)VariableTracker::StartTrack("a", 2, changed), ConfigError);
  // The failed start has to undo its own listener, and the key must be free for the second
  // attempt.
  EXPECT_EQ(changed.size(), 0u);

  SaveConfig::Instance().savingBackend = std::move(backend);
  TrackToken token = VariableTracker::StartTrack("a", 3, changed);
  EXPECT_EQ(Stored("a")->currentIntValue, 3);
}

TEST_F(FollowTest, ResetDetachesEveryFollow) {
  Notification<int> changed;
  TrackToken token = VariableTracker::StartTrack("a", 2, changed);
  VariableTracker::Reset();
  EXPECT_EQ(changed.size(), 0u);
  // The follow is already gone after the reset, so the token has nothing left to end and the call
  // must do no harm.
  token.End();
}

}  // namespace
}  // namespace flockguard::test
