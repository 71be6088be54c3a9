/*
 * Checks that a condition on a tracked variable holds once the chosen statistic is at or above its
 * target. One history is recorded first, then each case asks a new condition about it.
 */
#include "game/analytics/check_tracking_variable.h"

#include "tracker_fixture.h"

namespace flockguard::test {
namespace {

using CheckTrackingVariableTest = TrackerTest;

struct TargetCase {
  TrackingType type;
  float target;
  bool holds;
};

TEST_F(CheckTrackingVariableTest, HoldsOnceTheChosenStatisticReachesTheTarget) {
  // "wolfs kills": 10 and 2 added (the highest is 12), then 8 taken away: 4 now.
  VariableTracker::AddValue("wolfs kills", 10);
  VariableTracker::AddValue("wolfs kills", 2);
  VariableTracker::AddValue("wolfs kills", -8);
  ASSERT_EQ(VariableTracker::TryGetData("wolfs kills")->CurrentValue(), 4);
  // Added is 10 + 2 = 12 and is not lowered by the later loss, which counts as 8 under Reduced,
  // without its sign. Targets equal to the statistic must hold, and 12.5 fails against 12.
  const TargetCase cases[] = {
      {TrackingType::Current, 4, true},  {TrackingType::Current, 5, false},
      {TrackingType::Max, 12, true},     {TrackingType::Max, 12.5f, false},
      {TrackingType::Added, 12, true},   {TrackingType::Reduced, 8, true},
      {TrackingType::Reduced, 9, false},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " >= " << c.target);
    CheckTrackingVariable condition;
    condition.Variable.key = "wolfs kills";
    condition.trackingType = c.type;
    condition.Target = c.target;
    EXPECT_EQ(condition.IsMatch(), c.holds);
  }
}

}  // namespace
}  // namespace flockguard::test
