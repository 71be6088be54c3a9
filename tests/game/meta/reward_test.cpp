/*
 * Checks what each kind of reward does when taken: currency rewards change a count, a chest passes
 * the call on to its parts, and event rewards raise a named event or an event asset. Some rewards
 * are built directly and others are read from JSON as content would be, with asset references
 * resolved through the current database. Listeners that capture or refer to local variables are
 * released before their test ends. Rewards that lack their target are taken twice, to show that
 * they warn once and change nothing.
 */
#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/read_context.h"
#include "game/events/int_event.h"
#include "game/events/void_event.h"
#include "game/framework/event_manager.h"
#include "game/meta/chest_reward.h"
#include "game/meta/currency_reward.h"
#include "game/meta/custom_event_reward.h"
#include "game/meta/int_event_reward.h"
#include "game/meta/runtime_currency.h"
#include "game/meta/void_event_reward.h"
#include "meta_fixture.h"

namespace flockguard::test {
namespace {

using RewardTest = MetaTest;

struct SaturationCase {
  const char* name;
  bool runtime;
  int before;
  int reward;
  int after;
};

TEST_F(RewardTest, ACurrencyRewardStopsAtTheLimitsOfACount) {
  // Adding must not wrap around: two highest counts together still give the highest count. A
  // runtime currency may go negative down to the lowest count, whereas the plain one stops at 0,
  // so 3 - 5 ends at 0 there.
  const SaturationCase cases[] = {
      {"Plain", false, 5, 7, 12},
      {"ToTheTop", false, kHighestCount - 1, 1, kHighestCount},
      {"PastTheTop", false, kHighestCount - 1, 5, kHighestCount},
      {"HugeOnHuge", false, kHighestCount, kHighestCount, kHighestCount},
      // A negative reward takes away, down to the stored floor of 0.
      {"NegativeToFloor", false, 3, -5, 0},
      {"RuntimePastTheBottom", true, kLowestCount + 1, -5, kLowestCount},
      {"RuntimeMinOnMin", true, kLowestCount, kLowestCount, kLowestCount},
  };
  for (const SaturationCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<Currency> coins =
        c.runtime ? MakeCurrency<RuntimeCurrency>("Coins") : MakeCurrency("Coins");
    coins->SetCount(c.before);
    CurrencyReward(coins, c.reward).TakeReward();
    EXPECT_EQ(coins->Count(), c.after);
  }
}

TEST_F(RewardTest, ARewardWithoutACurrencyGivesNothingAndSaysSoOnce) {
  CurrencyReward reward(nullptr, 4);
  EXPECT_FALSE(reward.CanTakeReward());
  reward.TakeReward();
  reward.TakeReward();
  // Two takes and one warning: the reward remembers that it has already complained.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no currency"), 1);
  EXPECT_TRUE(store->Keys().empty());
}

TEST_F(RewardTest, AChestGivesEachRewardInOrderAndOnlyIfEachCanBeGiven) {
  auto coins = MakeCurrency("Coins");
  ChestReward chest;
  std::vector<std::string> order;
  // The callback receives the change and not the new total, which is why the order below reads 2
  // and 5 and not 2 and 7.
  DisposeContainer heard =
      coins->CountChanged().Add([&](int different) { order.push_back(std::to_string(different)); });
  chest.rewards.push_back(std::make_unique<CurrencyReward>(coins, 2));
  chest.rewards.push_back(std::make_unique<CurrencyReward>(coins, 5));
  EXPECT_TRUE(chest.CanTakeReward());
  chest.TakeReward();
  EXPECT_EQ(order, (std::vector<std::string>{"2", "5"}));
  EXPECT_EQ(coins->Count(), 7);

  // One part that cannot be given makes the whole chest refuse, although the two before it still
  // could be.
  chest.rewards.push_back(std::make_unique<CurrencyReward>(nullptr, 1));
  EXPECT_FALSE(chest.CanTakeReward());
  heard.Invoke();
}

TEST_F(RewardTest, ACustomEventRewardRaisesItsEvent) {
  int raised = 0;
  DisposeContainer token = EventManager::Add("ChestOpened", [&] { ++raised; });
  CustomEventReward reward;
  reward.eventName = "ChestOpened";
  reward.TakeReward();
  EXPECT_EQ(raised, 1);
  // The callback holds a reference to the local counter, so it is removed before the counter goes
  // away.
  token.Invoke();
}

// Reads a designer's reward the way a scene or asset field of type IReward is read.
std::unique_ptr<IReward> ReadReward(const std::string& json, std::vector<std::string>& errors) {
  engine::ReadContext context("reward");
  // The resolver turns each "$asset" path into a loaded object; it must be set before the read
  // starts.
  context.SetAssetResolver(&engine::AssetDatabase::Current());
  std::unique_ptr<IReward> reward;
  engine::FieldCodec<std::unique_ptr<IReward>>::Read(engine::Json::parse(json), reward, context);
  // The list is replaced on each call, so it tells only about the latest read.
  errors = context.errors();
  return reward;
}

// Hears what an event asset raises.
template <typename T>
class HeardItems final : public IGameEventListener<T> {
 public:
  void OnEventInvoked(T item) override { items.push_back(item); }
  std::vector<T> items;
};

TEST_F(RewardTest, EventRewardsRaiseTheirEventAssets) {
  Write("events/Bonus.json", R"({"$type": "IntEvent", "_value": 25})");
  Write("events/Fanfare.json", R"({"$type": "VoidEvent"})");
  std::vector<std::string> errors;
  std::unique_ptr<IReward> bonus = ReadReward(
      R"({"$type": "IntEventReward", "_event": {"$asset": "events/Bonus.json"}})", errors);
  std::unique_ptr<IReward> fanfare = ReadReward(
      R"({"$type": "VoidEventReward", "_event": {"$asset": "events/Fanfare.json"}})", errors);
  ASSERT_TRUE(bonus && fanfare);
  // Loading the same path gives the object the reward already refers to. That is why listeners
  // registered here hear the reward, and why a value changed here is the one it raises.
  auto bonusEvent = engine::AssetDatabase::Current().Load<IntEvent>("events/Bonus.json");
  auto fanfareEvent = engine::AssetDatabase::Current().Load<VoidEvent>("events/Fanfare.json");
  HeardItems<int> heardBonus;
  HeardItems<Void> heardFanfare;
  bonusEvent->RegisterListener(heardBonus);
  fanfareEvent->RegisterListener(heardFanfare);

  bonus->TakeReward();
  bonusEvent->value = 40;  // the number the asset holds when the reward is taken
  bonus->TakeReward();
  fanfare->TakeReward();
  EXPECT_EQ(heardBonus.items, (std::vector<int>{25, 40}));
  EXPECT_EQ(heardFanfare.items.size(), 1u);
  // Listeners are registered by reference, so they are taken off before these locals are
  // destroyed.
  bonusEvent->UnregisterListener(heardBonus);
  fanfareEvent->UnregisterListener(heardFanfare);

  // Without an event: nothing to give, said once each.
  IntEventReward noBonus;
  VoidEventReward noFanfare;
  EXPECT_FALSE(noBonus.CanTakeReward());
  EXPECT_FALSE(noFanfare.CanTakeReward());
  for (int i = 0; i < 2; ++i) {
    noBonus.TakeReward();
    noFanfare.TakeReward();
  }
  // Each of the two rewards is taken twice but warns once, which makes two warnings and not four.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no event"), 2);
}

TEST_F(RewardTest, ContentSpellsTheCurrencyFieldWithACyrillicEs) {
  Write("currencies/Coins.json", R"({"$type": "Currency", "StartCount": 1})");
  std::vector<std::string> errors;
  // The bytes D0 A1 are the UTF-8 form of the Cyrillic capital Es, which looks like a Latin C. A
  // raw string would keep the escapes as plain text, so this literal is an ordinary one. The
  // second escape ends at the "u", which is no hex digit.
  std::unique_ptr<IReward> pack = ReadReward(
      "{\"$type\": \"ChestReward\", \"Rewards\": [{\"$type\": \"CurrencyReward\", "
      "\"\xD0\xA1urrency\": {\"$asset\": \"currencies/Coins.json\"}, \"Count\": 6}]}",
      errors);
  ASSERT_TRUE(pack);
  EXPECT_TRUE(errors.empty());
  pack->TakeReward();
  // The currency starts at 1 from its asset and the pack adds 6.
  EXPECT_EQ(store->GetInt("Currency.Coins"), 7);

  // The Latin spelling is not the field.
  ReadReward(R"({"$type": "CurrencyReward", "Currency": {"$asset": "currencies/Coins.json"}})",
             errors);
  // A name that is not a field is reported and not silently dropped, so a designer who types the
  // Latin letter learns of it.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Currency"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace flockguard::test
