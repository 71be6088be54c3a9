/*
 * Checks how a currency's count is set, limited, stored and announced. Currencies are mostly made
 * in code, named by their path, and keep their count in the test's store under "Currency."
 * followed by that name. A table of cases drives one parameterised test over the stored, limited
 * and runtime kinds; separate tests cover restarts, damaged values, listener order and loading
 * from content. Listeners refer to local variables, so their tokens are invoked before those
 * variables go.
 */
#include "game/meta/currency.h"

#include <optional>
#include <vector>

#include "engine/assets/asset_database.h"
#include "game/meta/limited_currency.h"
#include "game/meta/runtime_currency.h"
#include "meta_fixture.h"

namespace flockguard::test {
namespace {

using CurrencyTest = MetaTest;

enum class Kind { Stored, Limited, Runtime };

// The expected change is the count after minus the count before, so it follows the limited value
// and not the one asked for.
struct SetCase {
  const char* name;
  Kind kind;
  int startCount;
  std::optional<int> before;  // set first, unheard; none: nothing set yet
  int value;
  int expectedCount;
  int expectedChange;
  std::optional<int> expectedStored;  // none: nothing in the store
};

// LimitedCap asks for 15 and gets 10, so the change is 10 - 2 = 8, not 13. SevenToTen counts from
// the 7 set beforehand: 10 - 7 = 3. From the lowest to the highest int the true difference is
// 4294967295, which no int can hold, so 2147483647 is expected.
const SetCase kSetCases[] = {
    // Below 0 is stored as 0, and the listener hears 0 - 5.
    {"NegativeStoredAsZero", Kind::Stored, 5, std::nullopt, -5, 0, -5, 0},
    {"SevenToTen", Kind::Stored, 0, 7, 10, 10, 3, 10},
    {"SameCountStillWritten", Kind::Stored, 4, std::nullopt, 4, 4, 0, 4},
    // LimitedCurrency with MaxCount 10: the cap, then the floor.
    {"LimitedCap", Kind::Limited, 2, std::nullopt, 15, 10, 8, 10},
    {"LimitedFloor", Kind::Limited, 2, 6, -1, 0, -6, 0},
    // RuntimeCurrency keeps a negative and writes nothing: -3 - 5 = -8.
    {"RuntimeNegative", Kind::Runtime, 5, std::nullopt, -3, -3, -8, std::nullopt},
    // Differences beyond 32 bits stop at the limits instead of wrapping to the other sign.
    {"StoredChangeFromNegativeStart", Kind::Stored, kLowestCount, std::nullopt, kHighestCount,
     kHighestCount, kHighestCount, kHighestCount},
    {"RuntimeChangeUp", Kind::Runtime, kLowestCount, std::nullopt, kHighestCount, kHighestCount,
     kHighestCount, std::nullopt},
    {"RuntimeChangeDown", Kind::Runtime, kHighestCount, std::nullopt, kLowestCount, kLowestCount,
     kLowestCount, std::nullopt},
};

class CurrencySetTest : public CurrencyTest, public ::testing::WithParamInterface<SetCase> {};

// The stored kind leaves the switch and is made by the last line. With no default label, a
// compiler that checks enum switches can point out a kind added later and not handled.
std::shared_ptr<Currency> MakeOfKind(Kind kind, int startCount) {
  switch (kind) {
    case Kind::Limited: {
      auto limited = MakeCurrency<LimitedCurrency>("Gems", startCount);
      limited->maxCount = 10;
      return limited;
    }
    case Kind::Runtime:
      return MakeCurrency<RuntimeCurrency>("Gems", startCount);
    case Kind::Stored:
      break;
  }
  return MakeCurrency("Gems", startCount);
}

TEST_P(CurrencySetTest, StoresTheCountAndTellsTheSignedChange) {
  const SetCase& c = GetParam();
  std::shared_ptr<Currency> gems = MakeOfKind(c.kind, c.startCount);
  // The start count is read back as given, even the lowest int for a stored currency: the floor at
  // 0 applies when a count is set, not when it is read.
  EXPECT_EQ(gems->Count(), c.startCount) << "never written: the start count";
  // Set before the listener is added, so that the list below holds the change of the tested call
  // alone.
  if (c.before) gems->SetCount(*c.before);

  std::vector<int> heard;
  DisposeContainer token =
      gems->CountChanged().Add([&](int different) { heard.push_back(different); });
  gems->SetCount(c.value);

  EXPECT_EQ(gems->Count(), c.expectedCount);
  // Exactly one notice for one set, even when the count stays the same and the change is 0.
  EXPECT_EQ(heard, std::vector<int>{c.expectedChange});
  if (c.expectedStored) {
    // The default of -99 is not expected in any case, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(store->GetInt("Currency.Gems", -99), *c.expectedStored);
  } else {
    EXPECT_FALSE(store->HasKey("Currency.Gems"));
  }
  token.Invoke();
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrencySetTest, ::testing::ValuesIn(kSetCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(CurrencyTest, TheCountOutlivesARestartAndIsReadFromTheStoreEachTime) {
  auto coins = MakeCurrency("Coins", 3);
  coins->SetCount(12);
  // The currency object lives on while the store is opened again, so the 12 must come from what
  // was saved; the start count 3 no longer matters once the key exists.
  ReopenStore();
  EXPECT_EQ(coins->Count(), 12);
  // Another writer of the key is seen at once: there is no copy in memory.
  store->SetInt("Currency.Coins", 40);
  EXPECT_EQ(coins->Count(), 40);
  // A count stored above a limit lowered later reads as it is.
  auto capped = MakeCurrency<LimitedCurrency>("Coins");
  // Same name, hence the same key as the currency above. The limit of 10 is applied when a count
  // is set, so the 40 already stored is read unchanged.
  capped->maxCount = 10;
  EXPECT_EQ(capped->Count(), 40);
}

TEST_F(CurrencyTest, AStoredValueThatIsNoCountReadsAsTheStartCountAndIsReportedOnceByKey) {
  for (const char* stored : {"lots", "7.5"}) {
    SCOPED_TRACE(stored);
    store->SetString("Currency.Coins", stored);
    auto coins = MakeCurrency("Coins", 5);
    EXPECT_EQ(coins->Count(), 5);
    // Read a second time on purpose: two reads of the damaged value must give one error between
    // them.
    EXPECT_EQ(coins->Count(), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "'Currency.Coins'"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, stored));
    EXPECT_EQ(store->GetString("Currency.Coins"), stored) << "kept until the count is set";

    coins->SetCount(8);
    EXPECT_EQ(coins->Count(), 8);
    // Cleared so that the next pass, and the check after the loop, count only their own errors.
    log.Clear();
  }

  // A stored count equal to the start count is a count, not a fault.
  auto coins = MakeCurrency("Coins", 5);
  // The result equals the start count here, so a damaged value may not be recognised merely by the
  // count coming out as the start count.
  coins->SetCount(5);
  EXPECT_EQ(coins->Count(), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CurrencyTest, ListenersRunInSubscriptionOrderAndOneRemovedDuringARaiseIsNotCalled) {
  auto coins = MakeCurrency("Coins");
  std::vector<std::string> calls;
  // Declared before the first listener because that listener's lambda refers to it. It is empty at
  // that point and gets its token below, before anything is raised.
  DisposeContainer second;
  DisposeContainer first = coins->CountChanged().Add([&](int different) {
    calls.push_back("first " + std::to_string(different));
    second.Invoke();
  });
  second = coins->CountChanged().Add([&](int) { calls.push_back("second"); });
  DisposeContainer third = coins->CountChanged().Add(
      [&](int different) { calls.push_back("third " + std::to_string(different)); });
  // The first listener removes the second while this notice is under way. The second must be
  // skipped, and the third must still be reached.
  coins->SetCount(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "third 2"}));

  first.Invoke();
  third.Invoke();
  calls.clear();
  coins->SetCount(3);
  EXPECT_TRUE(calls.empty());

  // A token may outlive its currency.
  DisposeContainer late = coins->CountChanged().Add([](int) {});
  coins.reset();
  late.Invoke();
}

// The name "Stars", and with it the store key, comes from the file name, as the JSON gives none.
// Setting 9 stores 3, which shows that MaxCount was read from the file.
TEST_F(CurrencyTest, ContentNamesTheCurrencyByItsFile) {
  Write("currencies/Stars.json",
        R"({"$type": "LimitedCurrency", "StartCount": 2, "MaxCount": 3,
            "ShopIcon": null})");
  auto stars = engine::AssetDatabase::Current().Load<LimitedCurrency>("currencies/Stars.json");
  ASSERT_TRUE(stars);
  EXPECT_EQ(stars->Name(), "Stars");
  EXPECT_EQ(stars->Count(), 2);
  stars->SetCount(9);
  EXPECT_EQ(store->GetInt("Currency.Stars"), 3);
}

}  // namespace
}  // namespace flockguard::test
