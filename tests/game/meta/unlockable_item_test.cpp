/*
 * Checks UnlockableItem, which keeps two independent flags, unlocked and reward earned, in one
 * stored record per key. The start flags matter only until a record exists; after that, each item
 * made with the same key works from the record. The Try calls respect the conditions and the
 * flags, while the Force calls set a flag without asking, and the tests follow both through the
 * store and a count of rewards.
 */
#include "game/unlocks/unlockable_item.h"

#include <memory>
#include <string>
#include <vector>

#include "game/persistence/save_system.h"
#include "meta_fixture.h"

namespace flockguard::test {
namespace {

// A condition with a fixed answer that counts how often it was asked.
class FixedCondition final : public IUnlockCondition {
 public:
  explicit FixedCondition(bool answer) : answer_(answer) {}
  bool IsMatch() const override {
    ++asked;
    return answer_;
  }
  // Mutable because IsMatch is const but still has to count.
  mutable int asked = 0;

 private:
  bool answer_;
};

class UnlockableItemTest : public MetaTest {
 protected:
  UnlockableItem MakeItem(const UnlockConditionList* conditions, bool unlockFromStart = false,
                          bool earnedFromStart = false) {
    // The callback captures the fixture, so an item must not outlive the test that made it.
    return UnlockableItem("Unlocks.Cap", conditions, unlockFromStart, earnedFromStart,
                          [this] { ++rewards; });
  }
  UnlockableItemSaveData Stored() const {
    // Both defaults are true, so a flag read as false proves that a record was stored. A flag read
    // as true proves it only together with a HasKey check.
    return SaveSystem::Load("Unlocks.Cap", UnlockableItemSaveData{true, true});
  }
  int rewards = 0;
};

TEST_F(UnlockableItemTest, TheFirstQueryStoresTheStartFlags) {
  UnlockableItem item = MakeItem(nullptr, true, false);
  EXPECT_FALSE(SaveSystem::HasKey("Unlocks.Cap"));
  EXPECT_TRUE(item.IsUnlocked());
  ASSERT_TRUE(SaveSystem::HasKey("Unlocks.Cap"));
  EXPECT_TRUE(Stored().IsUnlocked);
  EXPECT_FALSE(Stored().IsRewardEarned);

  // A later item under the same key reads what is stored, not its own start flags.
  UnlockableItem again = MakeItem(nullptr, false, true);
  EXPECT_TRUE(again.IsUnlocked());
  EXPECT_FALSE(again.IsEarnedReward());
}

struct ChainCase {
  const char* name;
  std::vector<bool> answers;
  bool unlocks;
  std::vector<int> asked;  // how often each condition was asked
};

TEST_F(UnlockableItemTest, TryUnlockStopsAtTheFirstConditionThatDoesNotHold) {
  const ChainCase cases[] = {
      {"no conditions", {}, true, {}},
      {"all hold", {true, true, true}, true, {1, 1, 1}},
      {"first fails", {false, true}, false, {1, 0}},
      {"middle fails", {true, false, true}, false, {1, 1, 0}},
      {"last fails", {true, true, false}, false, {1, 1, 1}},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveSystem::DeleteAll();
    UnlockConditionList conditions;
    // The list owns the conditions; these pointers stay valid as it grows, because only the
    // unique_ptrs move and not the objects.
    std::vector<FixedCondition*> asked;
    for (bool answer : c.answers) {
      auto condition = std::make_unique<FixedCondition>(answer);
      asked.push_back(condition.get());
      conditions.push_back(std::move(condition));
    }
    UnlockableItem item = MakeItem(&conditions);
    EXPECT_EQ(item.TryUnlock(), c.unlocks);
    // Answers from the stored flag: the counts checked below would be higher if this asked the
    // conditions again.
    EXPECT_EQ(item.IsUnlocked(), c.unlocks);
    for (std::size_t i = 0; i < asked.size(); ++i)
      EXPECT_EQ(asked[i]->asked, c.asked[i]) << "condition " << i;
  }
}

// The item starts with its reward marked as earned, so a write that stored only the unlocked flag
// would lose it.
TEST_F(UnlockableItemTest, AnAbsentListUnlocksAndUnlockingKeepsTheRewardFlag) {
  UnlockableItem item = MakeItem(nullptr, false, true);
  EXPECT_TRUE(item.TryUnlock());
  EXPECT_TRUE(Stored().IsUnlocked);
  EXPECT_TRUE(Stored().IsRewardEarned);
  // Unlocking again still answers true.
  EXPECT_TRUE(item.TryUnlock());
}

// A locked item refuses without running the callback. Once unlocked it pays out a single time, and
// the earned flag turns the next try away.
TEST_F(UnlockableItemTest, TheRewardIsEarnedOnceAndOnlyWhenUnlocked) {
  UnlockableItem item = MakeItem(nullptr);
  EXPECT_FALSE(item.TryEarnReward());
  EXPECT_EQ(rewards, 0);
  item.ForceUnlock();
  EXPECT_TRUE(item.TryEarnReward());
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(item.TryEarnReward());
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Stored().IsRewardEarned);
}

TEST_F(UnlockableItemTest, AForcedRewardOnALockedItemRunsAndStaysLocked) {
  UnlockableItem item = MakeItem(nullptr);
  item.ForceEarnReward();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Stored().IsUnlocked);
  EXPECT_TRUE(Stored().IsRewardEarned);
}

TEST_F(UnlockableItemTest, ARestartKeepsTheFlags) {
  {
    UnlockableItem item = MakeItem(nullptr);
    item.ForceUnlock();
  }
  ReopenStore();
  // Made with both start flags false, so the true below can only come from the reopened store.
  UnlockableItem item = MakeItem(nullptr);
  EXPECT_TRUE(item.IsUnlocked());
  EXPECT_FALSE(item.IsEarnedReward());
}

TEST_F(UnlockableItemTest, AnItemWithoutARewardCallbackIsRefused) {
  // An empty callback is turned down at construction rather than when the reward first falls due.
  EXPECT_THROW(UnlockableItem("Unlocks.Cap", nullptr, false, false, {}), std::invalid_argument);
}

}  // namespace
}  // namespace flockguard::test
