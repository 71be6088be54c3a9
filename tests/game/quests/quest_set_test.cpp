/*
 * Checks sets of quests that are refreshed together on a timer. RefreshIfDue draws distinct quests
 * from a pool, gives them through the quest manager and replaces the set's earlier ones, leaving
 * other held quests alone. The timer belongs to the key the set is built with and is kept in the
 * store, so a new set object with the same key carries on with it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/quests/quest_set.h"
#include "quest_fixture.h"

namespace flockguard::test {
namespace {

constexpr const char* kWarning = "массив квестов меньше чем количество добавляемых квестов";

class QuestSetTest : public QuestTest {
 protected:
  QuestsTypeInfo Pool(int size, unsigned added, const std::string& prefix = "D") {
    QuestsTypeInfo info;
    for (int i = 0; i < size; ++i)
      info.quests.push_back(KillsQuest(prefix + std::to_string(i), 5, kForever));
    info.addedQuestCount = added;
    return info;
  }

  static std::vector<std::string> Names(const QuestSet& set) {
    std::vector<std::string> names;
    for (const QuestData* data : set.HeldQuests())
      names.push_back(data->scriptableName);
    return names;
  }
};

TEST_F(QuestSetTest, ARefreshGivesDistinctQuestsOfThePoolAndWarnsWhenItIsShort) {
  struct Case {
    int pool;
    unsigned added;
    std::size_t given;
    bool warned;
  };
  // A pool of 2 asked for 3 gives both and warns; a pool of exactly 3 is enough and must not warn.
  const Case cases[] = {{5, 3, 3, false}, {2, 3, 2, true}, {3, 3, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    store->DeleteAll();
    Restart();
    // Clears the warning of an earlier case, which would otherwise be found again.
    log.Clear();
    QuestSet set("Meta.QuestsRefushTime.Daily", Pool(c.pool, c.added));
    EXPECT_TRUE(set.RefreshIfDue()) << "a timer never started is over";
    const std::vector<std::string> names = Names(set);
    EXPECT_EQ(names.size(), c.given);
    // A std::set drops repeated names, so equal sizes mean that no quest was given twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), c.given);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, kWarning), c.warned);
  }
}

TEST_F(QuestSetTest, ARefreshReplacesOnlyItsOwnSetOncePerPeriod) {
  QuestManager::GiveQuest(KillsQuest("Other", 5, kForever));
  QuestSet daily("Meta.QuestsRefushTime.Daily", Pool(4, 2));
  ASSERT_TRUE(daily.RefreshIfDue());
  const std::vector<std::string> first = Names(daily);
  VariableTracker::AddValue("Enemy Kills", 5);  // finished but not claimed: goes all the same

  struct Case {
    const char* now;
    bool refreshed;
  };
  // The first refresh was at 10:00:00 the day before: exactly 24 hours later is not yet due, one
  // second more is.
  const Case cases[] = {{"2027-01-06T10:00:00", false}, {"2027-01-06T10:00:01", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    clock.Set(At(c.now));
    QuestSet reopened("Meta.QuestsRefushTime.Daily", Pool(4, 2));
    EXPECT_EQ(reopened.RefreshIfDue(), c.refreshed);
    EXPECT_EQ(reopened.HeldQuests().size(), 2u);
    // The old quests stand at 5 of 5 kills; their replacements count from their own hand-out and
    // start at 0.
    EXPECT_EQ(reopened.HeldQuests()[0]->Progress() >= 1, !c.refreshed);
  }
  EXPECT_EQ(QuestManager::QuestsData()[0].scriptableName, "Other");
  EXPECT_EQ(QuestManager::QuestsData().size(), 3u);
}

TEST_F(QuestSetTest, TheShuffleHasItsOwnStreamAndRepeatsUnderAFixedClock) {
  engine::World world;
  engine::Random& gameplay = engine::Random::Current();
  // A copy of the generator's state: the next numbers of both agree only if the refresh drew
  // nothing from the gameplay's generator.
  engine::Random before = gameplay;
  QuestSet set("Meta.QuestsRefushTime.Weekly", Pool(8, 8, "W"));
  set.RefreshIfDue();
  const std::vector<std::string> order = Names(set);
  EXPECT_EQ(gameplay.NextUInt(), before.NextUInt()) << "the gameplay's stream moved";

  // Forgets the timer and the held quests, so the second refresh is due at the same clock time.
  store->DeleteAll();
  Restart();
  QuestSet again("Meta.QuestsRefushTime.Weekly", Pool(8, 8, "W"));
  again.RefreshIfDue();
  EXPECT_EQ(Names(again), order);
}

}  // namespace
}  // namespace flockguard::test
