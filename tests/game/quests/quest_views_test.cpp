/*
 * Builds small object trees from JSON, drives one quest view at a time and reads back the text,
 * fill amount and active flags it leaves on the objects. The rows of a table run in turn against
 * the same tree or fixture, so a later row also shows that a view drops what an earlier row put
 * there. The section test goes through the quest store as well, which is emptied before each row.
 * The two time tests only turn a duration into text, the header one by moving the fixture's clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/real_time_timer.h"
#include "game/quests/quest_presentor.h"
#include "game/quests/quest_progress_bar.h"
#include "game/quests/quests_section.h"
#include "game/quests/quests_section_header.h"
#include "game/quests/time_left_text.h"
#include "quest_fixture.h"
#include "tests/support/engine/built_objects.h"

namespace flockguard::test {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

class QuestViewsTest : public QuestTest {
 protected:
  // The tests treat the returned object as the root, so the parentless object stands first in
  // their JSON.
  static engine::GameObject& Build(const std::string& objects) {
    return engine::BuildObjects(objects);
  }

  // The path is resolved from `root`; both the object and its component must exist, since each
  // result is dereferenced directly.
  template <typename T>
  static T& Get(engine::GameObject& root, const std::string& path) {
    return *root.transform().Find(path)->gameObject().GetComponent<T>();
  }

  engine::World world;
};

TEST_F(QuestViewsTest, TheProgressBarShowsCountsUntilDoneThenCollect) {
  // Each "$ref" names an "id" of the same list, even one that comes later, so the bar's fields end
  // up pointing at its own children.
  engine::GameObject& root = Build(R"([
      {"id": "bar", "name": "Bar", "components": [{"type": "QuestProgressBar", "fields": {
          "_progressText": {"$ref": "text"}, "_filling": {"$ref": "fill"},
          "_completed": {"$ref": "done"}}}]},
      {"id": "text", "name": "Text", "parent": "bar", "components": [{"type": "Text"}]},
      {"id": "fill", "name": "Fill", "parent": "bar", "components": [{"type": "Image"}]},
      {"id": "done", "name": "Done", "parent": "bar"}])");
  auto& bar = *root.GetComponent<QuestProgressBar>();
  const engine::Text& text = Get<engine::Text>(root, "Text");
  const engine::Image& fill = Get<engine::Image>(root, "Fill");
  const engine::GameObject& done = root.transform().Find("Done")->gameObject();
  struct Case {
    int current, target;
    const char* shown;
    float fill;
    bool marker;
  };
  // The third row overshoots its target: 12 of 10 fills to 1, not 1.2. The last row returns to
  // zero progress after a finished one, so the marker has to be hidden and the counts shown again.
  const Case cases[] = {
      {3, 10, "3/10", 0.3f, false},
      {10, 10, "Collect!", 1, true},
      {12, 10, "Collect!", 1, true},
      {0, 10, "0/10", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    bar.UpdateView(c.current, c.target);
    EXPECT_EQ(text.text, c.shown);
    EXPECT_FLOAT_EQ(fill.fillAmount, c.fill);
    EXPECT_EQ(done.activeSelf(), c.marker);
  }
}

TEST_F(QuestViewsTest, TheHeaderShowsWholeHoursAndMinutesWithoutLeadingZeros) {
  struct Case {
    std::int64_t remainingSeconds;
    const char* shown;
  };
  // Hours do not wrap into days: 90420 seconds are 25 hours and 7 minutes, and seven days are 168
  // hours. Leftover seconds are dropped, so 359 seconds give "0:5", and an overdue timer reads as
  // zero.
  const Case cases[] = {
      {25 * 3600 + 7 * 60, "25:7"}, {5 * 60 + 59, "0:5"}, {0, "0:0"}, {-90, "0:0"},
      {7 * 86'400, "168:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    RealTimeTimer timer("Header", 86'400 * 7);
    // Starts the seven days at the clock's current time. With 359 seconds to be left, the clock
    // then moves on by 604800 - 359 = 604441 seconds; for -90 it goes 90 seconds past the end.
    timer.ResetTimerToNow();
    // The timer's end is its reset plus its duration: move the clock so that `remaining` is left.
    clock.Set(At("2027-01-05T10:00:00") + (std::int64_t{86'400} * 7 - c.remainingSeconds) *
                                              engine::LocalClock::kTicksPerSecond);
    EXPECT_EQ(QuestsSectionHeader::HeaderText("{0}:{1}", timer), c.shown);
    // The next row must reset its timer at the same instant that the calculation above counts
    // from.
    clock.Set(At("2027-01-05T10:00:00"));
  }
}

TEST_F(QuestViewsTest, ASectionShowsItsSetInItsViewsAndHidesTheRest) {
  engine::GameObject& root = Build(R"([
      {"id": "section", "name": "Section", "components": [{"type": "QuestsSection", "fields": {
          "_header": {"$ref": "header"},
          "_questPresentors": [{"$ref": "q0"}, {"$ref": "q1"}, {"$ref": "q2"}]}}]},
      {"id": "header", "name": "Header", "parent": "section", "components": [
          {"type": "QuestsSectionHeader", "fields": {"_time": {"$ref": "header"}}}, {"type": "Text"}]},
      {"id": "q0", "name": "Q0", "parent": "section", "components": [
          {"type": "QuestPresentor", "fields": {"_headerText": {"$ref": "q0"}}}, {"type": "Text"}]},
      {"id": "q1", "name": "Q1", "parent": "section", "components": [
          {"type": "QuestPresentor", "fields": {"_headerText": {"$ref": "q1"}}}, {"type": "Text"}]},
      {"id": "q2", "name": "Q2", "parent": "section", "components": [
          {"type": "QuestPresentor", "fields": {"_headerText": {"$ref": "q2"}}}, {"type": "Text"}]}])");
  struct Case {
    unsigned added;
    bool shown[3];
  };
  // Three views meet fewer quests, more quests and none: with four added, the fourth has no view,
  // and the empty row must hide what the full row showed.
  const Case cases[] = {
      {2, {true, true, false}}, {4, {true, true, true}}, {0, {false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.added);
    // All rows use the same section key, so each starts from an emptied store.
    store->DeleteAll();
    Restart();
    QuestsTypeInfo info;
    for (const char* name : {"A", "B", "C", "D"})
      info.quests.push_back(KillsQuest(name, 5, R"({"$type": "Infinity"})"));
    info.addedQuestCount = c.added;
    root.GetComponent<QuestsSection>()->Init("Meta.QuestsRefushTime.Daily", info);
    // Comparing with the held set leaves open which of the four quests were picked, but fixes
    // their order: view i shows quest i. An entry is read only for a view that should be shown, so
    // a short set is not indexed past its end.
    const auto held = root.GetComponent<QuestsSection>()->Set()->HeldQuests();
    for (int i = 0; i < 3; ++i) {
      const engine::GameObject& view = root.transform().Find("Q" + std::to_string(i))->gameObject();
      EXPECT_EQ(view.activeSelf(), c.shown[i]) << i;
      if (c.shown[i]) {
        EXPECT_EQ(Get<engine::Text>(root, "Q" + std::to_string(i)).text, held[i]->scriptableName);
      }
    }
    EXPECT_EQ(Get<engine::Text>(root, "Header").text, "24:0");
  }
}

TEST(TimeLeftTextTest, ShowsHoursMinutesAndSeconds) {
  struct Case {
    std::optional<engine::LocalClock::Duration> left;
    const char* shown;
  };
  // Hours run on past 24, no part is padded, and a negative rest counts as zero. An absent
  // duration gives a word instead of a time.
  const Case cases[] = {
      {hours(26) + minutes(3) + seconds(9), "26:3:9"},
      {seconds(59), "0:0:59"},
      {seconds(-5), "0:0:0"},
      {std::nullopt, "infinity"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeLeftText(c.left), c.shown);
}

}  // namespace
}  // namespace flockguard::test
