// Currency counts kept as tracked variables by CurrencyTracker.
#include "game/analytics/currency_tracker.h"

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "game/meta/currency.h"
#include "game/meta/runtime_currency.h"
#include "tests/game/analytics/tracker_fixture.h"

namespace flockguard::test {
namespace {

class CurrencyTrackerTest : public TrackerTest {
 protected:
  // The type parameter lets the same helper make a RuntimeCurrency, which the tracker takes in the
  // same list.
  template <typename C = Currency>
  static std::shared_ptr<C> Make(const std::string& name, int startCount) {
    auto currency = std::make_shared<C>();
    // The path is the only place the name is given. Without a custom name the key is the prefix
    // plus the file's name without its extension: "currencies/Coins.json" becomes "Currency
    // Coins".
    currency->SetPath("currencies/" + name + ".json");
    currency->startCount = startCount;
    return currency;
  }

  CurrencyTracker& Tracker(std::vector<CurrencyTracker::Data> currencies) {
    // The batch stays open until the function returns, so the component is added and its fields
    // are filled within it.
    engine::World::Batch batch(world);
    auto& tracker = world.CreateGameObject("Wallet").AddComponent<CurrencyTracker>();
    tracker.keyPrefix = "Currency ";
    tracker.currencies = std::move(currencies);
    return tracker;
  }

  void Step() { world.Step(1.0 / 60.0); }

  engine::World world;
};

TEST_F(CurrencyTrackerTest, EveryCountIsTrackedAtTheFirstFrameAndAtEveryChange) {
  auto coins = Make("Coins", 40);
  auto gems = Make("Gems", 3);
  auto tickets = Make<RuntimeCurrency>("Tickets", -2);
  // The flag decides whether the custom name is used: "ignored" is set but switched off, so coins
  // keep their own name.
  Tracker({{coins, false, "ignored"}, {gems, true, "Premium"}, {tickets, false, ""}});
  EXPECT_FALSE(Stored("Currency Coins")) << "nothing before the first frame";
  Step();
  EXPECT_EQ(Stored("Currency Coins")->currentIntValue, 40);
  EXPECT_EQ(Stored("Currency Premium")->currentIntValue, 3) << "under its custom name";
  EXPECT_FALSE(Stored("Currency Gems"));
  EXPECT_EQ(Stored("Currency Tickets")->currentIntValue, -2);

  // From 40 down to 25 counts 15 as reduced, then up to 60 counts 35 as added. The start of 40 was
  // itself an addition, which makes 75 in all.
  coins->SetCount(25);
  coins->SetCount(60);
  tickets->SetCount(5);
  const VariableData tracked = *Stored("Currency Coins");
  EXPECT_EQ(tracked.currentIntValue, 60);
  EXPECT_EQ(tracked.maxIntValue, 60);
  EXPECT_EQ(tracked.addIntValue, 75) << "40 at first, then 35";
  EXPECT_EQ(tracked.reducedIntValue, 15);
  EXPECT_EQ(Stored("Currency Tickets")->currentIntValue, 5);
}

TEST_F(CurrencyTrackerTest, ChangesWhileDisabledWaitForTheNextOne) {
  auto coins = Make("Coins", 10);
  CurrencyTracker& tracker = Tracker({{coins, false, ""}});
  Step();
  tracker.set_enabled(false);
  coins->SetCount(30);
  EXPECT_EQ(Stored("Currency Coins")->currentIntValue, 10);
  tracker.set_enabled(true);
  coins->SetCount(31);
  EXPECT_EQ(Stored("Currency Coins")->currentIntValue, 31);
  // The tracked value was still 10, so the step to 31 adds 21 to the first 10. The change to 30
  // made while disabled is not counted separately.
  EXPECT_EQ(Stored("Currency Coins")->addIntValue, 31);

  // The currency outlives the tracker here, so the tracker must detach its listener when
  // destroyed, or the next change would still reach it.
  engine::DestroyImmediate(&tracker.gameObject());
  coins->SetCount(50);
  EXPECT_EQ(Stored("Currency Coins")->currentIntValue, 31) << "nothing left listening";
}

TEST_F(CurrencyTrackerTest, AnEntryWithoutACurrencyIsReportedAndTheOthersAreTracked) {
  auto coins = Make("Coins", 7);
  // The empty entry comes first, so stopping at it would leave the coins untracked.
  Tracker({{nullptr, false, ""}, {coins, false, ""}});
  Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "CurrencyTracker on 'Wallet': Currencies[0] has no currency"));
  EXPECT_EQ(Stored("Currency Coins")->currentIntValue, 7);
}

}  // namespace
}  // namespace flockguard::test
