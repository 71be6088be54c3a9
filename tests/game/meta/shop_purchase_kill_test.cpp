// A purchase in the shop killed at any moment: the next start finds the price taken and the step
// given, or neither.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/type_builder.h"
#include "game/meta/currency_price.h"
#include "game/shop/shop_handler.h"
#include "game/shop/shop_item.h"
#include "game/upgrades/upgrade_example.h"
#include "killed_after_paying.h"
#include "meta_fixture.h"
#include "tests/support/engine/store_faults.h"

namespace flockguard::test {

FG_DEFINE_TYPE(KilledAfterPaying) {}

namespace {

constexpr int kCoins = 50;
constexpr int kStepPrice = 30;

class ShopPurchaseKill : public MetaTest {
 protected:
  // A device that cannot vibrate: the purchase is what is looked at.
  ShopPurchaseKill() {
    Write("Resources/Configs/VibrationConfig.json", R"({"$type": "VibrationConfig"})");
  }

  std::shared_ptr<Currency> coins = MakeCurrency("Coins");

  // A chain of two steps whose second costs 30 coins.
  std::shared_ptr<ShopItem> Chain(bool killedAfterPaying) const {
    auto item = std::make_shared<ShopItem>();
    item->SetPath("shop/Refill.json");
    item->isUpgradable = true;
    for (int i = 0; i < 2; ++i) {
      item->upgrades.emplace_back();
      item->upgrades.back().SetReward(std::make_unique<UpgradeExample>());
      auto price = std::make_unique<CurrencyPrice>(coins, i == 0 ? 0 : kStepPrice);
      if (killedAfterPaying && i == 1) {
        auto killing = std::make_unique<KilledAfterPaying>();
        killing->price = std::move(price);
        item->upgrades.back().SetPrice(std::move(killing));
      } else {
        item->upgrades.back().SetPrice(std::move(price));
      }
    }
    return item;
  }

  enum class Kill { BeforeTheBuy, AfterPaying, AfterTheBuy, AtFileStep };

  // Buys the step in a process of its own that dies as `kill` says (before file step
  // `fileStep`, counted from the buy on). False when it bought and ended on its own.
  bool BuyKilled(Kill kill, int fileStep = 0) {
    engine::Preferences::Use(nullptr);
    store.reset();
    const pid_t child = fork();
    if (child == 0) {
      ReopenStore();
      std::shared_ptr<ShopItem> item = Chain(kill == Kill::AfterPaying);
      std::optional<engine::StoreFaults> faults;
      if (kill == Kill::BeforeTheBuy) ::kill(getpid(), SIGKILL);
      if (kill == Kill::AtFileStep) {
        faults.emplace();
        faults->Inject(fileStep, engine::StoreFaults::Then::Exit);
      }
      ShopHandler::TryBuy(*item);
      if (kill == Kill::AfterTheBuy) ::kill(getpid(), SIGKILL);
      _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    ReopenStore();
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), SIGKILL);
      return true;
    }
    EXPECT_TRUE(WIFEXITED(status)) << status;
    return WEXITSTATUS(status) == engine::StoreFaults::kKilledAtStep;
  }

  // Either the store of before the buy, or the whole buy.
  bool Bought() {
    const int step = Chain(false)->CurrentUpgradeIndex();
    if (step == 1) {
      EXPECT_EQ(coins->Count(), kCoins - kStepPrice);
    } else {
      EXPECT_EQ(step, 0);
      EXPECT_EQ(coins->Count(), kCoins);
    }
    return step == 1;
  }

  void Fresh() {
    store->DeleteAll();
    coins->SetCount(kCoins);
  }
};

TEST_F(ShopPurchaseKill, AKillBeforeDuringOrAfterTheBuyLeavesNeitherChangeOrBoth) {
  struct KillCase {
    const char* name;
    Kill kill;
    bool bought;
  };
  const KillCase cases[] = {
      {"BeforeTheBuy", Kill::BeforeTheBuy, false},
      {"BetweenThePaymentAndTheStep", Kill::AfterPaying, false},
      {"AfterTheBuy", Kill::AfterTheBuy, true},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ASSERT_TRUE(BuyKilled(c.kill));
    EXPECT_EQ(Bought(), c.bought);
  }
}

TEST_F(ShopPurchaseKill, AKillBeforeAnyFileStepOfTheBuysWriteLeavesNeitherChangeOrBoth) {
  int step = 0;
  bool committed = false;
  for (;; ++step) {
    SCOPED_TRACE("killed before file step " + std::to_string(step) + " of the buy");
    Fresh();
    if (!BuyKilled(Kill::AtFileStep, step)) break;
    const bool bought = Bought();
    // Nothing before the first step; once the commit is in the file, every later kill finds it.
    if (step == 0 || committed) {
      EXPECT_EQ(bought, committed);
    }
    committed = committed || bought;
  }
  EXPECT_GT(step, 0) << "the buy writes the store";
  EXPECT_TRUE(Bought()) << "once its write is done";
}

}  // namespace
}  // namespace flockguard::test
