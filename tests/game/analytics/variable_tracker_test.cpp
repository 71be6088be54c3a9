// Reported values of tracked variables: the totals they add up to, the records kept on the
// device under "Analytics." + key, and what a store written earlier gives back.
#include "game/analytics/variable_tracker.h"

#include <limits>
#include <string>
#include <vector>

#include "game/analytics/tracking_variable.h"
#include "tests/game/analytics/tracker_fixture.h"

namespace flockguard::test {
namespace {

// Drives the static VariableTracker through short runs of reports and compares what it holds in
// memory, what it writes to the store and what it passes to dataChange. Parameterised suites cover
// integer totals, records in several spellings and records that cannot be read; the plain tests
// cover floats, restarts, delayed saving, settings and tracking turned off. The tracker's state is
// shared by the whole process, so the tests rely on TrackerTest to reset it, and those that change
// the configuration do so before their first report.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// `added` sums the rises and `reduced` the sizes of the falls, so neither goes down. Starting from
// 0, `current` equals `added` minus `reduced` until a total is held at a limit: 10 - 2 = 8 in the
// first run below.
struct IntTotals {
  int current;
  int max;
  int added;
  int reduced;
};

// A report: a new value (UpdateValue) or a change (AddValue).
struct Report {
  enum Kind { Update, Add } kind;
  int value;
};

// `name` becomes part of the test's name through the lambda at the end of the suite, so it must be
// unique there and made of letters and digits.
struct IntRun {
  std::string name;
  std::vector<Report> reports;
  IntTotals expected;
};

// TrackerTest already brings the gtest base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class IntRunTest : public TrackerTest, public ::testing::WithParamInterface<IntRun> {};

TEST_P(IntRunTest, TotalsFollowEveryRiseAndFallAndAreStoredAtOnce) {
  const IntRun& run = GetParam();
  for (const Report& report : run.reports) {
    if (report.kind == Report::Update) {
      VariableTracker::UpdateValue("x", report.value);
    } else {
      VariableTracker::AddValue("x", report.value);
    }
    // Stored gives an empty optional when there is no record, so this has to stop the test before
    // the next line dereferences it.
    ASSERT_TRUE(Stored("x"));
    EXPECT_EQ(Stored("x")->currentIntValue, VariableTracker::datas.at("x").currentIntValue)
        << "written with every report";
  }
  // Each run has at least one report, so the loop has already shown that the record exists.
  const VariableData stored = *Stored("x");
  EXPECT_EQ(stored.key, "x");
  EXPECT_EQ(stored.type, TrackingVariableType::Int);
  EXPECT_EQ(stored.currentIntValue, run.expected.current);
  EXPECT_EQ(stored.maxIntValue, run.expected.max);
  EXPECT_EQ(stored.addIntValue, run.expected.added);
  EXPECT_EQ(stored.reducedIntValue, run.expected.reduced);
  EXPECT_EQ(stored.currentFloatValue, 0) << "float fields untouched";
  EXPECT_EQ(VariableTracker::datas.at("x").addIntValue, run.expected.added);
}

using R = Report;
// The expected totals are in the order current, max, added, reduced. In ChangeBelowTheLimit the
// first fall, from 0 to -2^31, is one larger than the greatest int, so `reduced` is already held
// at kIntMax before the second report. Differences such as kIntMin - kIntMax do not fit an int
// either, and signed overflow is undefined.
INSTANTIATE_TEST_SUITE_P(
    Runs, IntRunTest,
    ::testing::Values(
        // 5 up, 2 down, 5 up.
        IntRun{"UpDownUp", {{R::Update, 5}, {R::Update, 3}, {R::Update, 8}}, {8, 8, 10, 2}},
        // A new variable starts at 0: the maximum stays there.
        IntRun{"FirstValueNegative", {{R::Update, -4}}, {-4, 0, 0, 4}},
        IntRun{"SameValueTwice", {{R::Update, 0}, {R::Update, 0}}, {0, 0, 0, 0}},
        // 9 up, 8 down, 3 up.
        IntRun{"FallThenRiseBelowMax",
               {{R::Update, 9}, {R::Update, 1}, {R::Update, 4}},
               {4, 9, 12, 8}},
        IntRun{"ThreeKills", {{R::Add, 1}, {R::Add, 1}, {R::Add, 1}}, {3, 3, 3, 0}},
        // A negative change counts its size as a fall, as UpdateValue's falls do.
        IntRun{"NegativeChangeAddsItsSize", {{R::Add, 5}, {R::Add, -2}}, {3, 5, 5, 2}},
        IntRun{"ChangeAfterValue", {{R::Update, 4}, {R::Add, -6}}, {-2, 4, 4, 6}},
        // Rises of 2^31 - 1 and 2^32 - 1 and a fall of 2^32 - 1: every total held at the limit.
        IntRun{"JumpsAcrossTheIntRange",
               {{R::Update, kIntMax}, {R::Update, kIntMin}, {R::Update, kIntMax}},
               {kIntMax, kIntMax, kIntMax, kIntMax}},
        IntRun{"ChangePastTheLimit",
               {{R::Update, kIntMax}, {R::Add, 1}},
               {kIntMax, kIntMax, kIntMax, 0}},
        IntRun{
            "ChangeBelowTheLimit", {{R::Update, kIntMin}, {R::Add, -1}}, {kIntMin, 0, 0, kIntMax}}),
    [](const ::testing::TestParamInfo<IntRun>& entry) { return entry.param.name; });

TEST_F(TrackerTest, FloatValuesUseTheFloatFieldsAndKeepTheIntOnes) {
  // The int 4 goes to the int fields; the f suffix on the later values picks the float overloads.
  // The float fields start from their own 0, not from 4: up 2.5, down 1.5 to 1, down 0.25 to 0.75,
  // up 2 to 2.75.
  VariableTracker::UpdateValue("x", 4);
  VariableTracker::UpdateValue("x", 2.5f);
  VariableTracker::UpdateValue("x", 1.0f);
  VariableTracker::AddValue("x", -0.25f);
  VariableTracker::AddValue("x", 2.0f);
  const VariableData stored = *Stored("x");
  EXPECT_EQ(stored.type, TrackingVariableType::Float);
  EXPECT_FLOAT_EQ(stored.currentFloatValue, 2.75f);
  EXPECT_FLOAT_EQ(stored.maxFloatValue, 2.75f);
  EXPECT_FLOAT_EQ(stored.addFloatValue, 4.5f) << "2.5 + 2";
  EXPECT_FLOAT_EQ(stored.reducedFloatValue, 1.75f) << "1.5 + 0.25";
  EXPECT_EQ(stored.currentIntValue, 4);
  EXPECT_EQ(stored.addIntValue, 4);
}

TEST_F(TrackerTest, ARestartedGameGoesOnFromTheStoredRecord) {
  VariableTracker::UpdateValue("wolfs kills", 6);
  VariableTracker::AddValue("Enemy Kills", 3);
  // From here on the store alone carries the totals. The report of 2 is a fall of 4 from the
  // stored 6; a tracker that began again at 0 would count a rise of 2 and store a maximum of 2.
  Restart();
  VariableTracker::UpdateValue("wolfs kills", 2);
  VariableTracker::AddValue("Enemy Kills", 1);
  const VariableData wolves = *Stored("wolfs kills");
  EXPECT_EQ(wolves.currentIntValue, 2);
  EXPECT_EQ(wolves.maxIntValue, 6);
  EXPECT_EQ(wolves.addIntValue, 6);
  EXPECT_EQ(wolves.reducedIntValue, 4);
  EXPECT_EQ(Stored("Enemy Kills")->currentIntValue, 4);
  EXPECT_EQ(Stored("Enemy Kills")->addIntValue, 4);
}

struct EarlierRecord {
  std::string name;
  std::string text;
};

class EarlierRecordTest : public TrackerTest,
                          public ::testing::WithParamInterface<EarlierRecord> {};

// Records written before this tracker had its follows and its change notification read back
// whole, and the next report goes on from them.
TEST_P(EarlierRecordTest, KeepsItsTotals) {
  // The text goes straight into the store, so the exact spelling is what gets read. It must be
  // there before the tracker first looks up the key, because data once found is kept in memory.
  store->SetString("Analytics.wolfs kills", GetParam().text);
  const std::optional<VariableData> read = VariableTracker::TryGetData("wolfs kills");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->currentIntValue, 2);
  EXPECT_EQ(read->maxIntValue, 6);
  EXPECT_EQ(read->addIntValue, 6);
  EXPECT_EQ(read->reducedIntValue, 4);
  // Reading another spelling must not be logged as an unreadable record.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // From 2 to 7 is a rise of 5, so the added total goes from 6 to 11 and 7 becomes the maximum.
  VariableTracker::UpdateValue("wolfs kills", 7);
  EXPECT_EQ(Stored("wolfs kills")->addIntValue, 11);
  EXPECT_EQ(Stored("wolfs kills")->maxIntValue, 7);
}

// The three texts describe the same history, a value of 6 followed by 2, so one set of assertions
// serves them all.
INSTANTIATE_TEST_SUITE_P(
    Stores, EarlierRecordTest,
    ::testing::Values(
        // What the first tracker wrote: the type by name, the floats as JSON floats.
        EarlierRecord{"ByTheFirstTracker",
                      R"({"Key":"wolfs kills","Type":"Int","MaxIntValue":6,"CurrentIntValue":2,)"
                      R"("AddIntValue":6,"ReducedIntValue":4,"MaxFloatValue":0.0,)"
                      R"("CurrentFloatValue":0.0,"AddFloatValue":0.0,"ReducedFloatValue":0.0})"},
        // The type as its number, as a record of the other stored format spells it.
        EarlierRecord{"TypeAsNumber",
                      R"({"Key":"wolfs kills","Type":0,"MaxIntValue":6,"CurrentIntValue":2,)"
                      R"("AddIntValue":6,"ReducedIntValue":4,"MaxFloatValue":0,)"
                      R"("CurrentFloatValue":0,"AddFloatValue":0,"ReducedFloatValue":0})"},
        // Members missing keep a new record's values; unknown ones are skipped.
        EarlierRecord{"OnlyTheIntFields", R"({"MaxIntValue":6,"CurrentIntValue":2,"AddIntValue":6,)"
                                          R"("ReducedIntValue":4,"Comment":"kept by hand"})"}),
    [](const ::testing::TestParamInfo<EarlierRecord>& entry) { return entry.param.name; });

TEST_F(TrackerTest, WritesTheRecordTheFirstTrackerWrote) {
  // The comparison is of the whole text, so the order of the members, the type's name and the `.0`
  // of the floats all count. It matches the ByTheFirstTracker text above.
  VariableTracker::UpdateValue("wolfs kills", 6);
  VariableTracker::UpdateValue("wolfs kills", 2);
  EXPECT_EQ(StoredText("wolfs kills"),
            R"({"Key":"wolfs kills","Type":"Int","MaxIntValue":6,"CurrentIntValue":2,)"
            R"("AddIntValue":6,"ReducedIntValue":4,"MaxFloatValue":0.0,)"
            R"("CurrentFloatValue":0.0,"AddFloatValue":0.0,"ReducedFloatValue":0.0})");
}

class UnreadableRecordTest : public TrackerTest,
                             public ::testing::WithParamInterface<std::string> {};

// An unreadable record counts as a fresh one, is reported with its key, and stays on the device
// as it was (for whoever mends it) until a new value is tracked.
TEST_P(UnreadableRecordTest, ReadsAsFreshAndIsKeptUntilANewValue) {
  const std::string& text = GetParam();
  // The key exists although its text is unreadable, so TryGetData must return a fresh record here
  // and not the empty optional it gives for an unknown key.
  store->SetString("Analytics.x", text);
  const std::optional<VariableData> read = VariableTracker::TryGetData("x");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->key, "x");
  EXPECT_EQ(read->type, TrackingVariableType::Int);
  EXPECT_EQ(read->maxIntValue, 0);
  EXPECT_EQ(read->currentIntValue, 0);
  EXPECT_EQ(read->addIntValue, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "'Analytics.x'"), 1);

  // Neither binding nor reading may mark the fresh record as changed, or SaveAllDirty would write
  // zeros over the text that is still to be kept. StoredText compares the raw string without
  // parsing it.
  VariableTracker::BindKey("x");
  EXPECT_EQ(TrackingVariable{"x"}.GetData().addIntValue, 0);
  VariableTracker::SaveAllDirty();
  EXPECT_EQ(StoredText("x"), text) << "binding and saving leave it as it was";

  // The first real value counts from 0, a rise of 3, and its record replaces the unreadable text.
  VariableTracker::UpdateValue("x", 3);
  EXPECT_EQ(Stored("x")->addIntValue, 3);
  EXPECT_EQ(Stored("x")->key, "x");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "reported once";
}

// The texts fail in different ways: no JSON, an unknown type name, a word where a number belongs,
// a number too large for int, and an array in place of an object. 4294967296 is 2^32; cut to 32
// bits it would read as 0 and look like a fresh record, so the logged error is what tells the two
// apart.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableRecordTest,
                         ::testing::Values("not a record", R"({"Key":"x","Type":"Sideways"})",
                                           R"({"Key":"x","CurrentIntValue":"many"})",
                                           R"({"Key":"x","MaxIntValue":4294967296})", "[1, 2]"));

TEST_F(TrackerTest, TryGetDataFindsAStoredVariableAndMakesNoneThatIsNowhere) {
  store->SetString("Analytics.stored",
                   R"({"Key":"stored","Type":"Int","CurrentIntValue":5,"AddIntValue":5})");
  const std::optional<VariableData> stored = VariableTracker::TryGetData("stored");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->currentIntValue, 5);
  EXPECT_TRUE(VariableTracker::datas.contains("stored")) << "kept in memory from now on";

  // Looking up an unknown key must leave no trace in memory or in the store.
  // TrackingVariable::GetData differs: it makes the record it does not find.
  EXPECT_FALSE(VariableTracker::TryGetData("nowhere"));
  EXPECT_FALSE(VariableTracker::datas.contains("nowhere"));
  EXPECT_FALSE(store->HasKey("Analytics.nowhere"));
}

TEST_F(TrackerTest, ATrackingVariableNeverTouchedIsMadeStoredAndAnnouncedOnce) {
  std::vector<VariableData> changes;
  DisposeContainer listening =
      VariableTracker::dataChange.Add([&](const VariableData& data) { changes.push_back(data); });
  const TrackingVariable variable{"Level Passed"};
  const VariableData data = variable.GetData();
  EXPECT_EQ(data.key, "Level Passed");
  EXPECT_EQ(data.currentIntValue, 0);
  ASSERT_TRUE(Stored("Level Passed"));
  EXPECT_EQ(Stored("Level Passed")->key, "Level Passed");
  // The second read finds the record made by the first, so no further change is announced and the
  // count stays at 1.
  variable.GetData();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].key, "Level Passed");
  // Invoke takes the listener off. The lambda refers to the local `changes`, while dataChange
  // belongs to the whole process.
  listening.Invoke();
}

TEST_F(TrackerTest, EveryAppliedChangeIsAnnouncedWithItsData) {
  std::vector<std::string> heard;
  DisposeContainer listening = VariableTracker::dataChange.Add([&](const VariableData& data) {
    heard.push_back(data.key + "=" + std::to_string(data.currentIntValue));
    EXPECT_EQ(VariableTracker::datas.at(data.key).currentIntValue, data.currentIntValue)
        << "in memory before it is announced";
  });
  VariableTracker::UpdateValue("a", 2);
  VariableTracker::AddValue("b", 1);
  // Binding a key that already has data announces its present value, which is the second "a=2" in
  // the expected list. The later 5 goes unheard because the listener is off by then.
  VariableTracker::BindKey("a");
  listening.Invoke();
  VariableTracker::UpdateValue("a", 5);
  EXPECT_EQ(heard, (std::vector<std::string>{"a=2", "b=1", "a=2"}));
}

TEST_F(TrackerTest, WithoutAutoSaveChangesWaitForSaveAllDirty) {
  UseConfig(R"({"$type": "AnalyticsConfig", "_isAutoSave": false})");
  EXPECT_FALSE(VariableTracker::IsAutoSave());
  VariableTracker::UpdateValue("x", 5);
  VariableTracker::AddValue("y", 2);
  EXPECT_FALSE(Stored("x"));
  EXPECT_EQ(VariableTracker::datas.at("x").currentIntValue, 5);

  // One call writes the waiting changes of both keys.
  VariableTracker::SaveAllDirty();
  EXPECT_EQ(Stored("x")->currentIntValue, 5);
  EXPECT_EQ(Stored("y")->currentIntValue, 2);

  // The 9 is held in memory alone, so after the restart the record saved above, with 5, is the one
  // found.
  VariableTracker::UpdateValue("x", 9);
  Restart();
  EXPECT_EQ(VariableTracker::TryGetData("x")->currentIntValue, 5) << "the unsaved 9 is lost";
}

TEST_F(TrackerTest, AutoSaveSetByCodeHoldsForTheRun) {
  // This comes before the first report, so the tracker has not yet taken its settings from the
  // configuration, and the value set by code must win.
  VariableTracker::set_IsAutoSave(false);
  VariableTracker::UpdateValue("x", 5);
  EXPECT_FALSE(Stored("x")) << "set before the first use, it is not replaced by the config";
  VariableTracker::set_IsAutoSave(true);
  VariableTracker::UpdateValue("x", 6);
  EXPECT_EQ(Stored("x")->currentIntValue, 6);
}

TEST_F(TrackerTest, UnreadableSettingsTrackWithTheDefaultsAndSaySoOnce) {
  const struct {
    const char* what;
    const char* json;  // nullptr: no file at all
  } cases[] = {
      {"no settings file", nullptr},
      {"a settings file that cannot be read", R"({"$type": "NoSuchConfig"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.json) {
      UseConfig(c.json);
    } else {
      // The constructor has already written a settings file, so it has to be removed. The cache
      // and the tracker are then cleared as UseConfig does, without writing a file.
      Remove("Resources/Configs/AnalyticsConfig.json");
      ObjectConfig<>::ClearCache();
      VariableTracker::Reset();
    }
    // The store outlives a reset of the tracker. A record left by the first case would hold 5 as
    // well and satisfy the checks below even if the second case saved nothing.
    store->DeleteKey("Analytics.x");
    // Clearing here limits the count below to what the two reports cause in this case.
    log.Clear();
    VariableTracker::UpdateValue("x", 4);
    VariableTracker::AddValue("x", 1);
    ASSERT_TRUE(Stored("x"));
    EXPECT_EQ(Stored("x")->currentIntValue, 5) << "tracked and saved at once, as by default";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "AnalyticsConfig"), 2)
        << "the file refused once and the fallback said once, both naming it";
  }
}

TEST_F(TrackerTest, TurnedOffTrackingStoresAnnouncesAndFindsNothing) {
  // This record is in the store before tracking is turned off, so the failed lookup further down
  // comes from the setting and not from a missing key.
  store->SetString("Analytics.stored", R"({"Key":"stored","CurrentIntValue":5})");
  UseConfig(R"({"$type": "AnalyticsConfig", "EnableVariableTracking": false})");
  // The configuration does not mention auto save, which is on by default; turning tracking off
  // overrides it.
  EXPECT_FALSE(VariableTracker::IsAutoSave());
  int announced = 0;
  DisposeContainer listening =
      VariableTracker::dataChange.Add([&](const VariableData&) { ++announced; });
  Notification<int> changed;

  VariableTracker::UpdateValue("x", 5);
  VariableTracker::UpdateValue("x", 1.5f);
  VariableTracker::AddValue("x", 1);
  VariableTracker::AddValue("x", 1.5f);
  VariableTracker::BindKey("x");
  // A token is returned even though nothing is followed, so a caller needs no special case. The
  // Invoke after it reaches no one, and no record for "x" appears.
  TrackToken token = VariableTracker::StartTrack("x", 3, changed);
  changed.Invoke(4);
  EXPECT_NO_THROW(VariableTracker::EndTrack("never followed"));
  VariableTracker::SaveAllDirty();

  EXPECT_FALSE(VariableTracker::TryGetData("stored"));
  EXPECT_FALSE(VariableTracker::TryGetData("x"));
  // GetData still gives a usable record of zeros, but unlike with tracking on it neither stores
  // nor announces it.
  EXPECT_EQ(TrackingVariable{"x"}.GetData().currentIntValue, 0);
  EXPECT_FALSE(store->HasKey("Analytics.x"));
  EXPECT_EQ(changed.size(), 0u) << "nothing attached";
  EXPECT_TRUE(VariableTracker::datas.empty());
  EXPECT_EQ(announced, 0);
  listening.Invoke();
}

}  // namespace
}  // namespace flockguard::test
