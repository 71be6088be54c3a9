// The components around the tracker: the view of one variable and the followed score.
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/analytics/analytics_extensions.h"
#include "game/analytics/track_max_score_example.h"
#include "game/analytics/track_variable_visual.h"
#include "tests/game/analytics/tracker_fixture.h"

namespace flockguard::test {
namespace {

// Checks two components in a small world against the tracker and store that TrackerTest sets up: a
// label that displays one tracked variable, and a score that reports itself under a key made from
// its type and member name. The objects are built inside a Batch, the world is stepped where
// start-up matters, and then values change through the tracker or the component. The results are
// read from the label's text, the log and the stored record.
class TrackerComponentsTest : public TrackerTest {
 protected:
  TrackVariableVisual& Visual(const std::string& key, engine::Text*& text) {
    // The batch stays open until the function returns, so the key is already set when it ends. The
    // text comes back through the reference parameter for the assertions.
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateGameObject("Stats");
    text = &object.AddComponent<engine::Text>();
    auto& visual = object.AddComponent<TrackVariableVisual>();
    visual.variable.key = key;
    return visual;
  }

  void Step() { world.Step(1.0 / 60.0); }

  engine::World world;
};

TEST_F(TrackerComponentsTest, AVisualShowsItsVariableAndEveryChangeOfItOnly) {
  // These reports come before the label exists, so its first text has to come from the tracker's
  // data and not from a change. The sum counts rises alone: 5, then 5 more from 3 to 8, makes 10.
  VariableTracker::UpdateValue("x", 5);
  VariableTracker::UpdateValue("x", 3);
  VariableTracker::UpdateValue("x", 8);
  engine::Text* text = nullptr;
  TrackVariableVisual& visual = Visual("x", text);
  Step();
  EXPECT_EQ(text->text, "current:8 \nmax:8 \nall sum:10");

  VariableTracker::UpdateValue("y", 100);
  EXPECT_EQ(text->text, "current:8 \nmax:8 \nall sum:10") << "another key";
  // 8 - 10 gives -2. A fall leaves the maximum and the sum of rises as they were.
  VariableTracker::AddValue("x", -10);
  EXPECT_EQ(text->text, "current:-2 \nmax:8 \nall sum:10");

  visual.set_enabled(false);
  VariableTracker::AddValue("x", 1);
  EXPECT_EQ(text->text, "current:-2 \nmax:8 \nall sum:10") << "not while disabled";
}

TEST_F(TrackerComponentsTest, AVisualOfAnUnknownVariableSaysSoAndShowsItOnceItComes) {
  engine::Text* text = nullptr;
  Visual("later", text);
  Step();
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "data not found! ('later', shown on 'Stats')"));
  EXPECT_EQ(text->text, "");
  // Nothing was found at the start, yet the label must still be listening for its key when the
  // first value arrives.
  VariableTracker::AddValue("later", 2);
  EXPECT_EQ(text->text, "current:2 \nmax:2 \nall sum:2");
}

TEST_F(TrackerComponentsTest, TheScoreIsFollowedUnderItsMemberKeyWhileEnabled) {
  const std::string key = AnalyticsExtensions::GetMemberKey<TrackMaxScoreExample>("Score");
  EXPECT_EQ(key, "flockguard::TrackMaxScoreExample.Score");
  TrackMaxScoreExample* example = nullptr;
  {
    engine::World::Batch batch(world);
    example = &world.CreateGameObject("Score").AddComponent<TrackMaxScoreExample>();
  }
  // The overload taking an instance must build the same key as the one taking a type, or one score
  // would be split over two records.
  EXPECT_EQ(AnalyticsExtensions::GetMemberKey(*example, "Score"), key);
  Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, key));
  example->set_Score(12);
  example->set_Score(4);
  EXPECT_EQ(Stored(key)->maxIntValue, 12);
  EXPECT_EQ(Stored(key)->currentIntValue, 4);

  example->set_enabled(false);
  // The change is missed while disabled. Enabling reports the score as it stands then, so the
  // stored maximum goes from 12 to 20.
  example->set_Score(20);
  EXPECT_EQ(Stored(key)->maxIntValue, 12) << "not followed while disabled";
  example->set_enabled(true);
  EXPECT_EQ(Stored(key)->maxIntValue, 20) << "reported again when enabled";

  engine::DestroyImmediate(&example->gameObject());
  // `next` is declared before the token, so the token is destroyed first, while the notification
  // still exists.
  Notification<int> next;
  TrackToken again = VariableTracker::StartTrack(key, 1, next);
  EXPECT_EQ(Stored(key)->currentIntValue, 1) << "the destroyed example follows nothing";
}

TEST_F(TrackerComponentsTest, TheExampleSavesWhatWaitsWithoutAutoSave) {
  // The configuration is replaced before the component is made, because UseConfig also resets the
  // tracker.
  UseConfig(R"({"$type": "AnalyticsConfig", "_isAutoSave": false})");
  const std::string key = AnalyticsExtensions::GetMemberKey<TrackMaxScoreExample>("Score");
  TrackMaxScoreExample* example = nullptr;
  {
    engine::World::Batch batch(world);
    example = &world.CreateGameObject("Score").AddComponent<TrackMaxScoreExample>();
  }
  example->set_Score(3);
  EXPECT_FALSE(Stored(key));
  example->SaveValue();
  EXPECT_EQ(Stored(key)->currentIntValue, 3);
}

}  // namespace
}  // namespace flockguard::test
