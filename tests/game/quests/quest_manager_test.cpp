/*
 * Exercises the manager that holds the player's quests: giving, ageing, timing out, claiming and
 * restoring them. Held quests live in a list mirrored in the store as "Quests.Count" plus one
 * record per position, "Quests.0" onwards, so a removal must also move the later records down.
 * Tick ages the quests and drops those out of time, while TryClaim pays for a completed one and
 * removes it. Tests that restart clear the manager's memory and let the next read rebuild the list
 * from the store.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/event_disposal.h"
#include "game/persistence/save_system.h"
#include "quest_fixture.h"

namespace flockguard::test {
namespace {

std::vector<std::string> HeldNames() {
  std::vector<std::string> names;
  for (const QuestData& data : QuestManager::QuestsData())
    names.push_back(data.scriptableName);
  return names;
}

class QuestManagerTest : public QuestTest {
 protected:
  // As a member of the derived fixture it is destroyed before the base destructor resets the
  // manager.
  EventDisposal listening;
};

TEST_F(QuestManagerTest, AGivenQuestIsStoredAtItsPositionAndAnnounced) {
  // Kills made before the hand-out; the stored record must keep this 4 as its starting total.
  VariableTracker::AddValue("Enemy Kills", 4);
  std::vector<std::string> heard;
  AddTo(QuestManager::questReceived.Add(
            [&](const QuestData& d) { heard.push_back(d.scriptableName); }),
        listening);
  AddTo(QuestManager::anyQuestDataChanged.Add([&] { heard.push_back("changed"); }), listening);
  QuestManager::GiveQuest(KillsQuest("Hunt", 5, kHour));
  // The order matters: the quest itself is announced first, the general change after it.
  EXPECT_EQ(heard, (std::vector<std::string>{"Hunt", "changed"}));
  EXPECT_EQ(store->GetInt("Quests.Count"), 1);
  const QuestData stored = SaveSystem::Load("Quests.0", QuestData{});
  EXPECT_EQ(stored.scriptableName, "Hunt");
  EXPECT_EQ(stored.startData.addIntValue, 4);
  EXPECT_EQ(stored.startTime, static_cast<std::uint64_t>(At("2027-01-05T10:00:00")));
  EXPECT_EQ(stored.time, stored.startTime);
  // The inner catch checks the message and rethrows, so that the outer macro can check the type.
  EXPECT_THROW(
      {
        try {
          QuestManager::GiveQuest(nullptr);
        } catch (const std::invalid_argument& error) {
          EXPECT_STREQ(error.what(), "quest is null");
          throw;
        }
      },
      std::invalid_argument);
}

TEST_F(QuestManagerTest, TimeOutsAtPositionsOneAndThreeLeaveTheOthersInOrderWithoutReward) {
  const char* lifeTimes[] = {kForever, kTenGameSeconds, kHour, kTenGameSeconds, kForever};
  for (int i = 0; i < 5; ++i)
    QuestManager::GiveQuest(KillsQuest("Q" + std::to_string(i), 1, lifeTimes[i]));
  VariableTracker::AddValue("Enemy Kills", 1);  // every one completed, none claimed
  std::vector<int> timedOut;
  int removedHeard = 0;
  AddTo(
      QuestManager::completionTimeOut.Add([&](const QuestData&, int i) { timedOut.push_back(i); }),
      listening);
  AddTo(QuestManager::questRemoved.Add([&](const QuestData&, int) { ++removedHeard; }), listening);
  QuestManager::Tick(9.5f);
  EXPECT_TRUE(timedOut.empty());
  // Brings the count to 9.5 + 0.5 = 10 s, the whole lifetime. Both positions are reported as they
  // were before any removal: 1 and 3, not 1 and 2.
  QuestManager::Tick(0.5f);
  EXPECT_EQ(timedOut, (std::vector<int>{1, 3}));
  // A time-out has its own event and does not raise `questRemoved`.
  EXPECT_EQ(removedHeard, 0);
  EXPECT_EQ(HeldNames(), (std::vector<std::string>{"Q0", "Q2", "Q4"}));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(store->GetInt("Quests.Count"), 3);
  // Q4 was stored at position 4 and has moved down two places.
  EXPECT_EQ(SaveSystem::Load("Quests.2", QuestData{}).scriptableName, "Q4");
}

TEST_F(QuestManagerTest, TwoHeldCopiesOfOneQuestAgeOnTheirOwnClocks) {
  const std::shared_ptr<Quest> quest = KillsQuest("Hunt", 5, kTenGameSeconds);
  QuestManager::GiveQuest(quest);
  QuestManager::Tick(6);
  QuestManager::GiveQuest(quest);
  QuestManager::Tick(3);
  // The first has run 9 s, the second 3 s: one shared clock would have timed both out.
  ASSERT_EQ(QuestManager::QuestsData().size(), 2u);
  EXPECT_EQ(QuestManager::QuestsData()[0].time, 9 * 10'000'000ull);
  EXPECT_EQ(QuestManager::QuestsData()[1].time, 3 * 10'000'000ull);
  // The first copy reaches 6 + 3 + 1 = 10 s and goes; the second is at 3 + 1 = 4 s and takes
  // position 0.
  QuestManager::Tick(1);
  ASSERT_EQ(QuestManager::QuestsData().size(), 1u);
  EXPECT_EQ(QuestManager::QuestsData()[0].time, 4 * 10'000'000ull);
}

TEST_F(QuestManagerTest, ARealTimeQuestAgesWhileTheGameIsClosed) {
  QuestManager::GiveQuest(KillsQuest("Hunt", 5, kHour));
  QuestManager::GiveQuest(KillsQuest("Forever", 5, kForever));
  Restart();
  clock.Set(At("2027-01-05T11:30:00"));
  std::vector<std::string> timedOut;
  AddTo(QuestManager::completionTimeOut.Add(
            [&](const QuestData& d, int) { timedOut.push_back(d.scriptableName); }),
        listening);
  // Restoring alone removes nothing, though 90 minutes have passed on a 60 minute quest; the tick
  // does that.
  ASSERT_EQ(HeldNames(), (std::vector<std::string>{"Hunt", "Forever"}));
  QuestManager::Tick(0.9f);
  EXPECT_EQ(timedOut, std::vector<std::string>{"Hunt"});
  EXPECT_EQ(HeldNames(), std::vector<std::string>{"Forever"});
}

TEST_F(QuestManagerTest, AStoredQuestThatCannotBeHeldIsDroppedWithAWarning) {
  QuestManager::GiveQuest(KillsQuest("Kept", 5, kForever));
  QuestManager::GiveQuest(KillsQuest("Removed", 5, kForever));
  QuestManager::GiveQuest(KillsQuest("Last", 5, kForever));
  // Three quests were given, so positions 0 to 2 have records and position 3 has none.
  store->SetInt("Quests.Count", 4);  // a position below the count without a record
  Restart();
  // Without this the cached quest could hide that its file was overwritten.
  engine::AssetDatabase::Current().Clear();
  Write("Resources/Quests/Removed.json", "not a quest any more");
  // This read restores the list, which logs the warnings and writes the closed-up records checked
  // below.
  EXPECT_EQ(HeldNames(), (std::vector<std::string>{"Kept", "Last"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "The held quest Quests.1 is dropped: its quest 'Removed' is gone"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "The held quest Quests.3 is dropped: there is no record"));
  EXPECT_EQ(store->GetInt("Quests.Count"), 2);
  EXPECT_EQ(SaveSystem::Load("Quests.1", QuestData{}).scriptableName, "Last");
  QuestManager::Tick(1);  // the others tick on
  EXPECT_EQ(HeldNames().size(), 2u);
}

TEST_F(QuestManagerTest, AClaimPaysOnceAtFullProgressAndNothingBefore) {
  struct Case {
    int kills;  // of 100
    int coinsAfterClaim;
    bool held;
  };
  // 99 of 100 kills is a progress of 0.99, which pays nothing and keeps the quest held.
  const Case cases[] = {{99, 0, true}, {100, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    store->DeleteAll();
    Restart();
    QuestManager::GiveQuest(KillsQuest("Hunt", 100, kForever));
    VariableTracker::AddValue("Enemy Kills", c.kills);
    // A copy, so it stays valid after the claim removes the held quest, and the second claim can
    // use the same data.
    const QuestData shown = QuestManager::QuestsData()[0];  // as a view holds it
    EXPECT_EQ(QuestManager::TryClaim(shown), !c.held);
    EXPECT_FALSE(QuestManager::TryClaim(shown)) << "a second claim";
    EXPECT_EQ(Coins(), c.coinsAfterClaim);
    EXPECT_EQ(QuestManager::QuestsData().size(), c.held ? 1u : 0u);
    EXPECT_EQ(store->GetInt("Quests.Count"), c.held ? 1 : 0);
  }
}

}  // namespace
}  // namespace flockguard::test
