/*
 * Sells shop items in their three forms, a single product, a chain of upgrade steps and a list of
 * products sold in turn, and checks coins, rewards and the progress kept in the store. The helpers
 * build items in code with a path, from which the store keys for progress and unlock flags take
 * their names. Other tests read item fields from JSON to see bad content refused, and go through
 * the shop handler to see that vibration and sound follow only a real purchase. The last one runs
 * a component in a world and follows it through its log lines.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/read_context.h"
#include "game/audio/recording_vibration_backend.h"
#include "game/audio/vibration_config.h"
#include "game/meta/currency_price.h"
#include "game/meta/currency_reward.h"
#include "game/shop/shop_handler.h"
#include "game/shop/shop_item.h"
#include "game/shop/usage_upgrade_example.h"
#include "game/upgrades/mono_upgrades.h"
#include "game/upgrades/upgrade_example.h"
#include "meta_fixture.h"
#include "tests/support/game/sound_fixture.h"

namespace flockguard::test {
namespace {

class ShopItemTest : public SoundTest {
 protected:
  std::shared_ptr<Currency> coins = MakeCurrency("Coins");
  std::shared_ptr<Currency> gems = MakeCurrency("Gems");

  // An item named like one loaded from "shop/<name>.json".
  static std::shared_ptr<ShopItem> Item(const std::string& name) {
    auto item = std::make_shared<ShopItem>();
    // The file name without folder and ending becomes part of the store keys, such as
    // "shop.Damage.Upgrades" or "Unlocks.Gem". Two items made with the same name therefore share
    // their stored state.
    item->SetPath("shop/" + name + ".json");
    return item;
  }
  std::unique_ptr<CurrencyPrice> Coins(int count) const {
    return std::make_unique<CurrencyPrice>(coins, count);
  }
  // A single item: 1 gem for `price` coins.
  std::shared_ptr<ShopItem> GemForCoins(int price) const {
    auto item = Item("Gem");
    item->product.SetPrice(Coins(price));
    item->product.SetReward(std::make_unique<CurrencyReward>(gems, 1));
    return item;
  }
  // Damage 10, 20, 30, 40 for 0, 5, 10, 20 coins.
  std::shared_ptr<ShopItem> DamageChain(bool looped = false) const {
    auto item = Item("Damage");
    item->isUpgradable = true;
    item->isLoopedUpgrades = looped;
    // The item starts on step 0, so its price of 0 is not charged in these tests; the first
    // purchase pays the 5 of step 1.
    const int prices[] = {0, 5, 10, 20};
    for (int i = 0; i < 4; ++i) {
      auto record = std::make_unique<UpgradeExample>();
      record->damage = 10 * (i + 1);
      // The step is added empty and then filled in place, since its reward and price are owned by
      // the step and moved into it.
      item->upgrades.emplace_back();
      item->upgrades.back().SetReward(std::move(record));
      item->upgrades.back().SetPrice(Coins(prices[i]));
    }
    return item;
  }
};

TEST_F(ShopItemTest, ASingleItemSellsItsProductAsOftenAsThePriceAllows) {
  auto item = GemForCoins(10);
  coins->SetCount(9);
  EXPECT_FALSE(item->CanBuy());
  EXPECT_FALSE(item->TryBuy());
  EXPECT_EQ(coins->Count(), 9);
  coins->SetCount(25);
  EXPECT_TRUE(item->TryBuy());
  // 25 coins pay twice, leaving 15 and then 5, after which the price of 10 is out of reach.
  EXPECT_TRUE(item->TryBuy());
  EXPECT_EQ(coins->Count(), 5);
  EXPECT_EQ(gems->Count(), 2);
  EXPECT_FALSE(item->CanBuy());
}

TEST_F(ShopItemTest, ALockedItemSellsNothingUntilItIsUnlocked) {
  auto item = GemForCoins(10);
  // Set before the first question to the item, because that question already writes the start
  // flags to the store.
  item->isUnlockable = true;
  coins->SetCount(50);
  EXPECT_FALSE(item->CanBuy());
  EXPECT_FALSE(item->TryBuy());
  EXPECT_TRUE(store->HasKey("Unlocks.Gem")) << "the first question writes the start flags";
  EXPECT_EQ(coins->Count(), 50);
  item->ForceUnlock();
  EXPECT_TRUE(item->TryBuy());
  EXPECT_EQ(coins->Count(), 40);
  // Earning the unlock reward gives Product's reward once.
  EXPECT_TRUE(item->TryEarnReward());
  EXPECT_FALSE(item->TryEarnReward());
  // One gem came with the purchase and one with the unlock reward; the refused second claim adds
  // none.
  EXPECT_EQ(gems->Count(), 2);

  // This item has the same path as the one above, whose reward was just earned, yet it reports
  // itself open and unearned: the stored flags count only for an item marked unlockable.
  auto plain = GemForCoins(10);
  EXPECT_TRUE(plain->IsUnlocked()) << "not unlockable: always open";
  EXPECT_FALSE(plain->IsEarnedReward());
}

struct StepCase {
  int coinsBefore;
  bool bought;
  int index;
  int coinsAfter;
};

TEST_F(ShopItemTest, AnUpgradableItemSellsItsStepsInOrderAndNothingPastTheLast) {
  auto item = DamageChain();
  std::vector<int> heard;
  // The event passes the record of the step just reached, so the starting damage of 10 is never
  // heard. Casting to a reference throws if the record is of another type, which fails the test.
  DisposeContainer token = item->Upgraded().Add(
      [&](Upgrade& record) { heard.push_back(dynamic_cast<UpgradeExample&>(record).damage); });
  // Each purchase pays the next step's price: 5, then 10, then 20.
  const StepCase steps[] = {
      {4, false, 0, 4},
      {5, true, 1, 0},
      {12, true, 2, 2},
      {30, true, 3, 10},
      // The last step reached: nothing is paid, whatever the coins.
      {100, false, 3, 100},
  };
  // The cases build on each other: the index reached by one is where the next begins, while the
  // coins are set afresh. With 12 coins at step 1 the price is 10, leaving 2.
  for (const StepCase& s : steps) {
    SCOPED_TRACE(testing::Message() << "at step " << item->CurrentUpgradeIndex() << " with "
                                    << s.coinsBefore << " coins");
    coins->SetCount(s.coinsBefore);
    // Asked before buying, as a successful purchase moves the item on and the answer would then be
    // about the following step.
    EXPECT_EQ(item->CanBuy(), s.bought);
    EXPECT_EQ(item->TryBuy(), s.bought);
    EXPECT_EQ(item->CurrentUpgradeIndex(), s.index);
    EXPECT_EQ(coins->Count(), s.coinsAfter);
  }
  EXPECT_EQ(heard, (std::vector<int>{20, 30, 40}));
  // On the last step there is no next product, and the current one is the item's own fourth entry,
  // not a copy.
  EXPECT_EQ(item->NextProduct(), nullptr);
  EXPECT_EQ(item->GetProduct(), &item->upgrades[3]);
  // The default of -1 tells a missing key apart from a stored index of 0.
  EXPECT_EQ(store->GetInt("shop.Damage.Upgrades", -1), 3);
  EXPECT_EQ(dynamic_cast<UpgradeExample*>(item->CurrentUpgrade())->damage, 40);

  // The step reached is the store's: a fresh copy of the asset reads it.
  ReopenStore();
  EXPECT_EQ(DamageChain()->CurrentUpgradeIndex(), 3);
}

TEST_F(ShopItemTest, ALoopedItemWrapsItsStoredIndexOverAllButTheLastStep) {
  auto item = DamageChain(true);
  // Four steps wrap over three indexes, because the last step is left out of the loop: 3 becomes 0
  // and 4 becomes 1. -1 becomes 2, where the plain C++ remainder would give -1.
  const int sets[][2] = {{3, 0}, {4, 1}, {-1, 2}};
  for (const auto& [value, index] : sets) {
    item->SetCurrentUpgradeIndex(value);
    EXPECT_EQ(store->GetInt("shop.Damage.Upgrades", -1), index) << value;
  }
}

struct SequenceCase {
  const char* name;
  bool infinite;
  std::vector<bool> bought;  // one purchase each, with coins enough
  int storedAfter;
};

TEST_F(ShopItemTest, AMultiplyItemSellsItsProductsInTurnAndAFiniteOneSellsOut) {
  const SequenceCase cases[] = {
      {"Finite", false, {true, true, false, false}, 2},
      {"Endless", true, {true, true, true, true}, 1},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes the progress and counts of the case before; the coins and gems are set after it
    // because their counts are in the same store.
    store->DeleteAll();
    coins->SetCount(100);
    gems->SetCount(0);
    auto item = Item(c.name);
    item->isMultiply = true;
    item->isInfinityBuy = c.infinite;
    for (const int price : {3, 7}) {
      item->products.emplace_back();
      item->products.back().SetPrice(Coins(price));
      item->products.back().SetReward(std::make_unique<CurrencyReward>(gems, 1));
    }
    std::vector<bool> bought;
    for (std::size_t i = 0; i < c.bought.size(); ++i)
      bought.push_back(item->TryBuy());
    EXPECT_EQ(bought, c.bought);
    EXPECT_EQ(item->IsReachMultiplyLimit(), !c.infinite);
    // The finite item stores 2, one past its last product, which is how it counts as sold out. The
    // endless one stays at 1, the index of its last product, and keeps selling that.
    EXPECT_EQ(store->GetInt("shop." + std::string(c.name) + ".m", -1), c.storedAfter);
    // 3 + 7, then the last product again and again when endless.
    EXPECT_EQ(coins->Count(), c.infinite ? 100 - 3 - 7 - 7 - 7 : 90);
  }
}

struct ContentCase {
  const char* name;
  std::string fields;
  std::string error;  // empty: accepted
};

TEST_F(ShopItemTest, ContentThatCannotBeSoldIsRefusedWhenItIsRead) {
  // The smallest step that is accepted, with a price and a reward, so that a case built from it
  // fails only for the number of steps.
  const std::string step =
      R"({"_price": {"$type": "Free"}, "_reward": {"$type": "UpgradeExample"}})";
  const ContentCase cases[] = {
      {"NoSteps", R"({"IsUpgradable": true, "Upgrades": []})",
       "shop.json: /: an upgrade chain needs at least one step: add steps to \"Upgrades\""},
      {"LoopedOverOneStep",
       R"({"IsUpgradable": true, "IsLoopedUpgrades": true, "Upgrades": [)" + step + "]}",
       "shop.json: /: a looped upgrade chain needs at least two steps: add steps to "
       "\"Upgrades\""},
      {"AStepWithoutAPrice",
       R"({"IsUpgradable": true, "Upgrades": [{"_reward": {"$type": "UpgradeExample"}}]})",
       "shop.json: /Upgrades/0: an upgrade step needs a price: set its \"_price\""},
      {"NoProductsToSellInTurn", R"({"IsMultiply": true})",
       "shop.json: /: a multiply item needs at least one product in \"Products\""},
      {"UnlockableWithoutAReward", R"({"IsUnlockable": true})",
       "shop.json: /: an unlockable item pays its unlock with its \"Product\"'s reward: set one"},
      {"TwoSteps", R"({"IsUpgradable": true, "Upgrades": [)" + step + ", " + step + "]}", ""},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShopItem item;
    engine::ReadContext context("shop.json");
    // The JSON itself must be well formed here, as its value is taken unchecked; the faults under
    // test lie in the fields and are gathered in the context.
    engine::ReadFields(item, engine::ParseJson(c.fields, "shop.json").value.value(), context);
    // Comparing the whole list also catches a second, unexpected error. Each message names the
    // file, the place in it and what to set.
    EXPECT_EQ(context.errors(),
              c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
  }
}

TEST_F(ShopItemTest, TheShopFeelsAndSoundsOnlyAPurchaseMade) {
  // Written before the configuration is first asked for below, so that the instance loads this
  // backend, whose calls can be counted.
  Write("Resources/Configs/VibrationConfig.json",
        R"({"$type": "VibrationConfig", "Vibration": {"$type": "RecordingVibrationBackend"}})");
  // Gives the sound system an entry of the name the shop plays on success; the sound objects
  // counted below come from it.
  MakeSystem("[" + Entry("Upgrade_Successful", {"a"}) + "]");
  auto* vibration =
      dynamic_cast<RecordingVibrationBackend*>(VibrationConfig::Instance().vibration.get());
  ASSERT_NE(vibration, nullptr);
  auto item = GemForCoins(10);

  coins->SetCount(9);
  EXPECT_FALSE(ShopHandler::TryBuy(*item));
  EXPECT_EQ(vibration->peeks, 0);
  // Neither feedback has happened after the refused purchase, so the single vibration and single
  // sound object below belong to the one that succeeded.
  EXPECT_EQ(SoundObjects().size(), 0u);

  coins->SetCount(10);
  EXPECT_TRUE(ShopHandler::TryBuy(*item));
  EXPECT_EQ(vibration->peeks, 1);
  EXPECT_EQ(SoundObjects().size(), 1u);
}

TEST_F(ShopItemTest, TheUsageExampleReadsBothChainsAndLogsEveryStepWhileEnabled) {
  auto item = DamageChain();
  coins->SetCount(5);
  UsageUpgradeExample* example = nullptr;
  {
    // The block closes the batch before the first step of the world, and by then both chains are
    // filled in and connected to the component.
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateGameObject("Weapon");
    auto& mono = object.AddComponent<MonoUpgrades>();
    for (int damage : {1, 2, 3}) {
      auto record = std::make_unique<UpgradeExample>();
      record->damage = damage;
      mono.upgrades.push_back(std::move(record));
    }
    // The world keeps the component, so this pointer stays usable after the block.
    example = &object.AddComponent<UsageUpgradeExample>();
    example->scriptableUpgrades = item;
  }
  const auto said = [&](const std::string& line) {
    return log.Count(engine::LogLevel::Info, line);
  };
  // The first step makes the component log where each chain stands, 10 and 1, before anything is
  // upgraded.
  world.Step(1.0 / 60.0);
  EXPECT_EQ(said("current scriptable Damage equal: 10"), 1);
  EXPECT_EQ(said("current mono Damage equal: 1"), 1);

  example->UpgradeMono();
  // This moves the chain on without charging: the step to 20 has a price of 5, yet the 5 coins are
  // still there at the later check.
  example->UpgradeScriptable();
  EXPECT_EQ(said("current mono Damage equal: 2"), 1);
  EXPECT_EQ(said("current scriptable Damage equal: 20"), 1);

  example->BuyScriptableUpgrade();  // the step to 30 costs 10: not bought
  EXPECT_EQ(said("current scriptable Damage equal: 30"), 0);
  EXPECT_EQ(coins->Count(), 5);

  example->set_enabled(false);
  world.Step(1.0 / 60.0);
  // Disabling the component stops its listening and not the upgrade: the chain moves from 2 to 3
  // unheard. The call after enabling it again finds the last step, stays on 3 and is logged.
  example->UpgradeMono();
  EXPECT_EQ(said("current mono Damage equal: 3"), 0) << "not heard while disabled";
  example->set_enabled(true);
  world.Step(1.0 / 60.0);
  example->UpgradeMono();
  EXPECT_EQ(said("current mono Damage equal: 3"), 1) << "the last step, clamped";
}

}  // namespace
}  // namespace flockguard::test
