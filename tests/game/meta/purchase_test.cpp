/*
 * Drives purchases from single prices up to a shop component and checks what each leaves in the
 * store. A price answers whether it can be paid and then takes its cost, a product joins one price
 * with an optional reward, and the component adds callbacks around that. The coins and gems of the
 * fixture are shared by the prices, the rewards and the checks, so a count read at the end shows
 * what the purchase did. One test forks a child that dies halfway through a purchase, then reads
 * the store it left behind.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "game/meta/currency_price.h"
#include "game/meta/currency_reward.h"
#include "game/meta/free.h"
#include "game/meta/game_progression_price.h"
#include "game/meta/mono_product.h"
#include "game/meta/multiple_price.h"
#include "game/meta/player_stats.h"
#include "game/meta/product.h"
#include "meta_fixture.h"

namespace flockguard::test {

// A reward that ends the process as it is given: what reaches the file then is what a kill
// between the payment and the reward leaves.
class ExitingReward final : public IReward {
  FG_REFLECTED(ExitingReward, IReward)

 public:
  // _exit runs no destructors and no exit handlers, so nothing in the dying process gets a chance
  // to tidy up or flush the store. The parent looks for status 3 to know that the purchase got as
  // far as the reward.
  void TakeReward() override { _exit(3); }
};

FG_DEFINE_TYPE(ExitingReward) {}

namespace {

class PurchaseTest : public MetaTest {
 protected:
  std::shared_ptr<Currency> coins = MakeCurrency("Coins");
  std::shared_ptr<Currency> gems = MakeCurrency("Gems");

  MultiplePrice TenCoinsAndFourWins() {
    MultiplePrice price;
    // The price shares the currency with the fixture, so paying it shows in the fixture's own
    // count.
    price.prices.push_back(std::make_unique<CurrencyPrice>(coins, 10));
    price.prices.push_back(std::make_unique<GameProgressionPrice>(4));
    return price;
  }
};

struct MultipleCase {
  int coins;
  double wins;
  bool canBuy;
};

TEST_F(PurchaseTest, AMultiplePriceOfCoinsAndWinsNeedsBothAndTakesOnlyTheCoins) {
  // Both limits are inclusive: 10 coins and 4 wins are just enough, and one less of either
  // refuses. With 25 coins and 7 wins, 15 coins stay and the wins are still 7.
  const MultipleCase cases[] = {
      {10, 4, true}, {9, 4, false}, {10, 3, false}, {25, 7, true}, {0, 0, false},
  };
  for (const MultipleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.wins << " wins");
    coins->SetCount(c.coins);
    PlayerStats::SetWinsCount(c.wins);
    MultiplePrice price = TenCoinsAndFourWins();
    EXPECT_EQ(price.IsCanBuy(), c.canBuy);
    // Buy takes payment without asking IsCanBuy first, so an unaffordable case must stop here or
    // it would drain the coins.
    if (!c.canBuy) continue;
    price.Buy();
    EXPECT_EQ(coins->Count(), c.coins - 10);
    EXPECT_EQ(PlayerStats::WinsCount(), c.wins);
  }

  // With no parts there is nothing that can refuse, so an empty price is payable and costs
  // nothing.
  MultiplePrice none;
  EXPECT_TRUE(none.IsCanBuy());
  coins->SetCount(5);
  none.Buy();
  EXPECT_EQ(coins->Count(), 5);
}

TEST_F(PurchaseTest, ACurrencyPriceBoughtWithoutTestingEmptiesTheCurrency) {
  coins->SetCount(4);
  CurrencyPrice price(coins, 10);
  EXPECT_FALSE(price.IsCanBuy());
  price.Buy();
  // 4 - 10 would be -6, but a stored count stops at 0. Callers that must not lose coins this way
  // have to ask IsCanBuy first.
  EXPECT_EQ(coins->Count(), 0);
  EXPECT_FALSE(CurrencyPrice(nullptr, 0).IsCanBuy()) << "a price of no currency cannot be paid";
}

struct TryBuyCase {
  const char* name;
  int coinsBefore;
  int price;
  bool withReward;
  bool rewardHasCurrency;
  bool bought;
  int coinsAfter;
  int gemsAfter;
};

// The reward is asked before the price is taken: with 12 coins and a reward that lacks its
// currency, all 12 remain. A missing reward is different from one that cannot be given, and does
// not block the sale.
TEST_F(PurchaseTest, TryBuyPaysOnlyWhenThePriceCanBePaidAndTheRewardGiven) {
  const TryBuyCase cases[] = {
      {"Affordable", 12, 10, true, true, true, 2, 3},
      {"Unaffordable", 9, 10, true, true, false, 9, 0},
      {"NoRewardStillPays", 12, 10, false, false, true, 2, 0},
      {"RewardWithoutCurrencyIsRefused", 12, 10, true, false, false, 12, 0},
  };
  for (const TryBuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    coins->SetCount(c.coinsBefore);
    gems->SetCount(0);
    Product product;
    product.SetPrice(std::make_unique<CurrencyPrice>(coins, c.price));
    if (c.withReward)
      product.SetReward(std::make_unique<CurrencyReward>(c.rewardHasCurrency ? gems : nullptr, 3));
    // CanBuy has to be asked before TryBuy, because the purchase changes the answer: 12 coins
    // become 2, too few for a second one at 10.
    EXPECT_EQ(product.CanBuy(), c.bought);
    EXPECT_EQ(product.TryBuy(), c.bought);
    EXPECT_EQ(coins->Count(), c.coinsAfter);
    EXPECT_EQ(gems->Count(), c.gemsAfter);
  }
}

TEST_F(PurchaseTest, ANewProductIsFreeAndGivesNothing) {
  Product product;
  EXPECT_NE(dynamic_cast<Free*>(product.Price()), nullptr);
  EXPECT_EQ(product.Reward(), nullptr);
  EXPECT_TRUE(product.TryBuy());
}

TEST_F(PurchaseTest, AKillBetweenThePaymentAndTheRewardLeavesTheStoredCountsAsTheyWere) {
  coins->SetCount(12);
  // The store is detached from Preferences before it is destroyed, so nothing is left pointing at
  // it, and both happen before the fork so that parent and child do not inherit one open store.
  engine::Preferences::Use(nullptr);
  store.reset();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ReopenStore();
    Product product;
    product.SetPrice(std::make_unique<CurrencyPrice>(coins, 10));
    product.SetReward(std::make_unique<ExitingReward>());
    product.TryBuy();
    // Reached only if the reward did not end the process. Status 0 then fails the parent's check,
    // and _exit keeps the child from running on into the remaining tests.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 3) << "the reward was reached";
  // The parent opens the store only once the child is gone, so it reads what the file really
  // holds. The 10 coins taken in the child never got there, which leaves 12.
  ReopenStore();
  EXPECT_EQ(coins->Count(), 12);
}

TEST_F(PurchaseTest, AMonoProductRunsItsCallbacksOnlyForWhatHappened) {
  engine::World world;
  auto& shop = world.CreateGameObject("Shop").AddComponent<MonoProduct>();
  shop.product.SetPrice(std::make_unique<CurrencyPrice>(coins, 10));
  shop.product.SetReward(std::make_unique<CurrencyReward>(gems, 1));
  std::vector<std::string> calls;
  shop.events.buy.AddListener([&](const engine::Argument&) { calls.push_back("Buy"); });
  shop.events.canBuy.AddListener([&](const engine::Argument&) { calls.push_back("CanBuy"); });
  shop.events.cannotBuy.AddListener([&](const engine::Argument&) { calls.push_back("CannotBuy"); });

  coins->SetCount(9);
  EXPECT_FALSE(shop.CanBuy());
  shop.Buy();
  // One entry after both CanBuy and Buy shows that merely asking raises no callback; only the
  // attempt to buy does.
  EXPECT_EQ(calls, std::vector<std::string>{"CannotBuy"});
  EXPECT_EQ(coins->Count(), 9);

  calls.clear();
  coins->SetCount(10);
  EXPECT_TRUE(shop.CanBuy());
  shop.Buy();
  EXPECT_EQ(calls, (std::vector<std::string>{"CanBuy", "Buy"}));
  EXPECT_EQ(coins->Count(), 0);
  EXPECT_EQ(gems->Count(), 1);
}

TEST_F(PurchaseTest, ACopiedMonoProductSellsTheSameProductFromItsOwnRecords) {
  // A copy names assets by their files, as content does.
  Write("currencies/Coins.json", R"({"$type": "Currency"})");
  Write("currencies/Gems.json", R"({"$type": "Currency"})");
  // From here the fixture's currencies are the loaded assets, so that the price in the copy, found
  // again by file, refers to the very objects whose counts are checked below.
  coins = engine::AssetDatabase::Current().Load<Currency>("currencies/Coins.json");
  gems = engine::AssetDatabase::Current().Load<Currency>("currencies/Gems.json");
  engine::World world;
  auto& original = world.CreateGameObject("Shop").AddComponent<MonoProduct>();
  original.product.SetPrice(std::make_unique<CurrencyPrice>(coins, 4));
  original.product.SetReward(std::make_unique<CurrencyReward>(gems, 2));
  engine::GameObject* copy = engine::Instantiate(original.gameObject());
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<MonoProduct>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied->product.Price(), original.product.Price()) << "records are not shared";

  coins->SetCount(9);
  copied->Buy();
  EXPECT_EQ(coins->Count(), 5) << "the same currency asset";
  EXPECT_EQ(gems->Count(), 2);
}

}  // namespace
}  // namespace flockguard::test
