/*
 * Measures quest progress with the two completion types, GetScore and MaxScore, over the tracked
 * variable "Score". Each test builds a quest in memory, hands it out by constructing a QuestData,
 * then moves the variable and reads the value and progress back. What was tracked before the
 * QuestData exists forms the baseline, so the order of those steps decides the expected numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/quests/get_score.h"
#include "game/quests/infinity.h"
#include "game/quests/max_score.h"
#include "game/quests/quest_data.h"
#include "quest_fixture.h"

namespace flockguard::test {
namespace {

class CompletionTypeTest : public QuestTest {
 protected:
  // No asset file is loaded, so the path is set by hand, and the Infinity lifetime keeps time out
  // of the result.
  static std::shared_ptr<Quest> QuestOn(std::unique_ptr<ICompleteType> type) {
    auto quest = std::make_shared<Quest>();
    quest->SetPath("Resources/Quests/Measured.json");
    quest->attachedVariable.key = "Score";
    quest->completionType = std::move(type);
    quest->lifeTime = std::make_unique<Infinity>();
    return quest;
  }
};

struct MeasureCase {
  const char* what;
  float reachedNow;  // the added total, or the best, when measured
  float value, progress;
  bool completed;
};

TEST_F(CompletionTypeTest, GetScoreCountsTheRisesSinceTheQuestWasHandedOut) {
  auto type = std::make_unique<GetScore>();
  type->targetScore = 30;
  const std::shared_ptr<Quest> quest = QuestOn(std::move(type));
  // These 100 points come before the hand-out and must not count towards the target of 30.
  VariableTracker::AddValue("Score", 100);
  const QuestData data(quest, 0);
  EXPECT_EQ(data.StartValue(), 0);
  EXPECT_EQ(data.EndValue(), 30);

  const MeasureCase cases[] = {
      {"at hand-out", 100, 0, 0, false},
      {"half way", 115, 15, 0.5f, false},
      {"reached", 130, 30, 1, true},
      {"beyond", 160, 60, 2, true},
  };
  float added = 100;
  for (const MeasureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The table holds totals but AddValue takes a difference, so the cases add 0, 15, 15 and 30.
    // Progress is not capped: 60 of 30 gives 2.
    VariableTracker::AddValue("Score", static_cast<int>(c.reachedNow - added));
    added = c.reachedNow;
    EXPECT_FLOAT_EQ(data.Value(), c.value);
    EXPECT_FLOAT_EQ(data.Progress(), c.progress);
    EXPECT_EQ(data.IsCompleted(), c.completed);
  }
}

TEST_F(CompletionTypeTest, GetScoreOnFallsCountsTheReducedTotal) {
  auto type = std::make_unique<GetScore>();
  type->targetScore = 10;
  type->isPositiveOrNegative = false;
  const std::shared_ptr<Quest> quest = QuestOn(std::move(type));
  VariableTracker::UpdateValue("Score", 50);
  const QuestData data(quest, 0);
  VariableTracker::UpdateValue("Score", 60);  // a rise does not count
  // The fall from 60 to 55 counts 5 of the 10 wanted.
  VariableTracker::UpdateValue("Score", 55);
  EXPECT_FLOAT_EQ(data.Value(), 5);
  EXPECT_FLOAT_EQ(data.Progress(), 0.5f);
}

TEST_F(CompletionTypeTest, MaxScoreMeasuresTheBestFromTheStartOrFromZero) {
  struct Case {
    bool attached;
    float startValue, endValue, progressAt300;
  };
  // With a best of 300, the attached quest has (300 - 250) / 100 = 0.5, the other 300 / 100 = 3.
  const Case cases[] = {{true, 250, 350, 0.5f}, {false, 0, 100, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attached ? "attached to the start score" : "from zero");
    // Tracker and store are both cleared, so the best of 300 from the first case cannot reach the
    // second.
    VariableTracker::Reset();
    store->DeleteAll();
    auto type = std::make_unique<MaxScore>();
    type->targetScore = 100;
    type->isAttachedToStartScore = c.attached;
    const std::shared_ptr<Quest> quest = QuestOn(std::move(type));
    VariableTracker::UpdateValue("Score", 250);
    const QuestData data(quest, 0);
    EXPECT_EQ(data.StartValue(), c.startValue);
    EXPECT_EQ(data.EndValue(), c.endValue);
    VariableTracker::UpdateValue("Score", 300);
    VariableTracker::UpdateValue("Score", 120);  // only the best counts
    EXPECT_FLOAT_EQ(data.Progress(), c.progressAt300);
  }
}

}  // namespace
}  // namespace flockguard::test
