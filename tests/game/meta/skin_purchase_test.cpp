/*
 * Drives SkinPurchase on the fixture's three slots and checks coins, opened slots and selection
 * together after each attempt. Cap's price is set on the loaded skin asset and its condition on
 * the loaded SkinsConfig, so whatever clears the asset caches drops both, and they have to be set
 * again. One test forks a child that dies by SIGKILL, and the parent then judges the buy by what
 * reached the store.
 */
#include "game/skins/skin_purchase.h"

#include <sys/wait.h>

#include <memory>
#include <string>

#include "game/meta/currency_price.h"
#include "game/persistence/save_system.h"
#include "game/skins/skins_config.h"
#include "game/unlocks/i_unlock_condition.h"
#include "killed_after_paying.h"
#include "skins_fixture.h"

namespace flockguard::test {
namespace {

class CapCondition final : public IUnlockCondition {
 public:
  explicit CapCondition(bool answer) : answer_(answer) {}
  bool IsMatch() const override { return answer_; }

 private:
  bool answer_;
};

// Slot 2 (Crown) is open and selected from the start; Cap (slot 1) costs 10 coins.
class SkinPurchaseTest : public SkinsTest {
 protected:
  SkinPurchaseTest() { Skin("Cap")->shopDefaultPrice = std::make_unique<CurrencyPrice>(coins, 10); }

  // Appends to slot 1 of the cached config, so repeated calls stack up conditions until
  // UseSkinsConfig makes the config be read anew.
  void RequireForCap(bool conditionHolds) {
    SkinsConfig::Instance().UnlockedSkinsByGameProgress[1].UnlockConditions.push_back(
        std::make_unique<CapCondition>(conditionHolds));
  }

  std::shared_ptr<Currency> coins = MakeCurrency("Coins");
};

TEST_F(SkinPurchaseTest, ABuyPaysOpensAndSelectsTogetherAndOutlivesARestart) {
  coins->SetCount(25);
  RequireForCap(true);
  ASSERT_TRUE(SkinPurchase::TryBuy(1));
  // The first pass sees the state in memory; the Restart at its end makes the second pass read the
  // store. Both expect 25 - 10 = 15 coins.
  for (const char* when : {"at once", "after a restart"}) {
    SCOPED_TRACE(when);
    EXPECT_EQ(coins->Count(), 15);
    EXPECT_TRUE(SkinsManager::IsSkinOpen(1));
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 1);
    Restart();
  }
  // Bought once: choosing it again costs nothing.
  EXPECT_TRUE(SkinPurchase::TryBuy(1));
  EXPECT_EQ(coins->Count(), 15);
}

TEST_F(SkinPurchaseTest, AKillDuringABuyLeavesAllOfItOrNone) {
  for (const bool killedAfterPaying : {true, false}) {
    SCOPED_TRACE(killedAfterPaying ? "killed after paying" : "killed after the buy");
    store->DeleteAll();
    coins->SetCount(25);
    // The store is closed before the fork so that child and parent each open their own through
    // Restart. Preferences lets go of it first, or it would be left pointing at a destroyed store.
    engine::Preferences::Use(nullptr);
    store.reset();
    const pid_t child = fork();
    if (child == 0) {
      Restart();
      if (killedAfterPaying) {
        auto killing = std::make_unique<KilledAfterPaying>();
        killing->price = std::make_unique<CurrencyPrice>(coins, 10);
        Skin("Cap")->shopDefaultPrice = std::move(killing);
      }
      SkinPurchase::TryBuy(1);
      // SIGKILL runs no destructors or exit handlers, so only what TryBuy itself stored remains,
      // and the child cannot run on into the parent's checks.
      kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    Restart();
    const bool bought = !killedAfterPaying;
    EXPECT_EQ(coins->Count(), bought ? 15 : 25);
    EXPECT_EQ(SkinsManager::IsSkinOpen(1), bought);
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), bought ? 1 : 2);
  }
}

TEST_F(SkinPurchaseTest, ARefusedBuyChangesNothing) {
  struct Case {
    const char* name;
    int coins;
    int index;
    bool conditionHolds;
  };
  for (const Case& c :
       {Case{"too few coins", 9, 1, true}, Case{"a condition fails", 50, 1, false},
        Case{"a skin without a price", 50, 0, true}, Case{"beyond the slots", 50, 3, true},
        Case{"below the slots", 50, -1, true}}) {
    SCOPED_TRACE(c.name);
    // Starts each case with no conditions on Cap. This also drops the price, which is why it is
    // set again below.
    UseSkinsConfig(2);
    SkinsManager::Reset();
    Skin("Cap")->shopDefaultPrice = std::make_unique<CurrencyPrice>(coins, 10);
    RequireForCap(c.conditionHolds);
    coins->SetCount(c.coins);
    EXPECT_FALSE(SkinPurchase::TryBuy(c.index));
    EXPECT_EQ(coins->Count(), c.coins);
    EXPECT_FALSE(SkinsManager::IsSkinOpen(c.index));
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);
  }
}

TEST_F(SkinPurchaseTest, OnlyAnOpenedSkinIsSelectedByAClick) {
  coins->SetCount(25);
  EXPECT_FALSE(SkinPurchase::TrySelect(1));
  EXPECT_FALSE(SkinPurchase::TrySelect(7));
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);
  SkinsManager::OpenSkin(0);
  EXPECT_TRUE(SkinPurchase::TrySelect(0));
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 0);
  EXPECT_EQ(coins->Count(), 25);
}

}  // namespace
}  // namespace flockguard::test
