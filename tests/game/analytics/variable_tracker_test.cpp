// Reported values of tracked variables: the totals they add up to and the records kept on the
// device under "Analytics." + key.
#include "game/analytics/variable_tracker.h"

#include <string>
#include <vector>

#include "game/persistence/save_system.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {
namespace {

class VariableTrackerTest : public SaveTest {
 protected:
  VariableTrackerTest() { VariableTracker::datas.clear(); }
  ~VariableTrackerTest() override { VariableTracker::datas.clear(); }

  static VariableData Stored(const std::string& key) {
    return SaveSystem::Load("Analytics." + key, VariableData{});
  }
};

struct IntTotals {
  int current;
  int max;
  int added;
  int reduced;
};

struct IntRun {
  std::string name;
  std::vector<int> reported;
  IntTotals expected;
};

class IntRunTest : public VariableTrackerTest, public ::testing::WithParamInterface<IntRun> {};

TEST_P(IntRunTest, TotalsFollowEveryRiseAndFallAndAreStoredAtOnce) {
  const IntRun& run = GetParam();
  for (int value : run.reported) {
    VariableTracker::UpdateValue("x", value);
    EXPECT_EQ(Stored("x").currentIntValue, value) << "written with every report";
  }
  const VariableData stored = Stored("x");
  EXPECT_EQ(stored.key, "x");
  EXPECT_EQ(stored.type, TrackingVariableType::Int);
  EXPECT_EQ(stored.currentIntValue, run.expected.current);
  EXPECT_EQ(stored.maxIntValue, run.expected.max);
  EXPECT_EQ(stored.addIntValue, run.expected.added);
  EXPECT_EQ(stored.reducedIntValue, run.expected.reduced);
  EXPECT_EQ(stored.currentFloatValue, 0) << "float fields untouched";
  EXPECT_EQ(VariableTracker::datas.at("x").addIntValue, run.expected.added);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, IntRunTest,
    ::testing::Values(IntRun{"UpDownUp", {5, 3, 8}, {8, 8, 10, 2}},
                      IntRun{"FirstValueNegative", {-4}, {-4, 0, 0, 4}},
                      IntRun{"SameValueTwice", {0, 0}, {0, 0, 0, 0}},
                      IntRun{"FallThenRiseBelowMax", {9, 1, 4}, {4, 9, 12, 8}}),
    [](const ::testing::TestParamInfo<IntRun>& entry) { return entry.param.name; });

TEST_F(VariableTrackerTest, FloatValuesUseTheFloatFieldsAndKeepTheIntOnes) {
  VariableTracker::UpdateValue("x", 4);
  VariableTracker::UpdateValue("x", 2.5f);
  VariableTracker::UpdateValue("x", 1.0f);
  const VariableData stored = Stored("x");
  EXPECT_EQ(stored.type, TrackingVariableType::Float);
  EXPECT_FLOAT_EQ(stored.currentFloatValue, 1.0f);
  EXPECT_FLOAT_EQ(stored.maxFloatValue, 2.5f);
  EXPECT_FLOAT_EQ(stored.addFloatValue, 2.5f);
  EXPECT_FLOAT_EQ(stored.reducedFloatValue, 1.5f);
  EXPECT_EQ(stored.currentIntValue, 4);
  EXPECT_EQ(stored.addIntValue, 4);
}

TEST_F(VariableTrackerTest, ARestartedGameGoesOnFromTheStoredRecord) {
  VariableTracker::UpdateValue("wolfs kills", 6);
  ReopenStore();
  VariableTracker::datas.clear();
  VariableTracker::UpdateValue("wolfs kills", 2);
  const VariableData stored = Stored("wolfs kills");
  EXPECT_EQ(stored.currentIntValue, 2);
  EXPECT_EQ(stored.maxIntValue, 6);
  EXPECT_EQ(stored.addIntValue, 6);
  EXPECT_EQ(stored.reducedIntValue, 4);
}

TEST_F(VariableTrackerTest, AnUnreadableRecordIsReportedAndStartsAfresh) {
  store->SetString("Analytics.x", "not a record");
  VariableTracker::UpdateValue("x", 3);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
  const VariableData stored = Stored("x");
  EXPECT_EQ(stored.key, "x");
  EXPECT_EQ(stored.addIntValue, 3);
}

}  // namespace
}  // namespace flockguard::test
