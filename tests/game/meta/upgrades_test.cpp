/*
 * Covers upgrade chains from the index rule up to content checks. UpgradeIndex::Bound turns any
 * requested index into a valid one, holders and containers raise their events with the record it
 * lands on, and a container passes its changes through to the holder it was made from.
 * UpgradeBehavior instead stores a level number and applies it through a hook. The last tests read
 * chains and priced steps from JSON and compare the errors gathered in the ReadContext.
 */
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/reflect/json.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/type_builder.h"
#include "game/actions/action_base.h"
#include "game/meta/currency_price.h"
#include "game/upgrades/mono_upgrades.h"
#include "game/upgrades/upgradable_product.h"
#include "game/upgrades/upgrade_behavior.h"
#include "game/upgrades/upgrade_container.h"
#include "game/upgrades/upgrade_example.h"
#include "game/upgrades/upgrade_index.h"
#include "game/upgrades/upgrades.h"
#include "meta_fixture.h"

namespace flockguard::test {

// A step of another kind than the example's.
class SpeedUpgrade final : public Upgrade {
  FG_REFLECTED(SpeedUpgrade, Upgrade)
};

FG_DEFINE_TYPE(SpeedUpgrade) {}

// A level-up thing that writes what it applies; its action counts its firings.
class LevelProbe final : public UpgradeBehavior {
  FG_REFLECTED(LevelProbe, UpgradeBehavior)

 public:
  // Init applies the stored level, or 0 when there is none, so calling Start by hand is enough to
  // load the probe.
  void Start() override { Init(); }
  std::vector<int> applied;

 protected:
  // Becomes the end of the store key, "upgrades.probe".
  std::string KeyPostfix() const override { return "probe"; }
  void SetLevelInternal(int levelIndex) override { applied.push_back(levelIndex); }
};

FG_DEFINE_TYPE(LevelProbe) {}

class CountingAction final : public ActionBase {
  FG_REFLECTED(CountingAction, ActionBase)

 public:
  void Fire() override { ++fired; }
  int fired = 0;
};

FG_DEFINE_TYPE(CountingAction) {}

namespace {

// The value asked for in a chain of count steps, and the index it must land on.
struct BoundCase {
  int count;
  bool looped;
  int value;
  int index;
};

// Without looping, the index is clamped to 0 and count - 1, so in four steps 7 gives 3 and -2
// gives 0. With looping it wraps over count - 1 steps, leaving the last one out. For -7 that is -7
// + 9 = 2, where a plain % in C++ would give -1. A single looped step would mean a remainder by 0,
// so chains of one or none have to be answered apart.
TEST(UpgradeIndex, ClampsOrWrapsOverAllButTheLastStep) {
  const BoundCase cases[] = {
      {4, false, 7, 3},
      {4, false, -2, 0},
      {4, false, 2, 2},
      // Looped over the first three steps: 3 - 3 = 0, 4 - 3 = 1, -1 + 3 = 2.
      {4, true, 3, 0},
      {4, true, 4, 1},
      {4, true, -1, 2},
      {4, true, -7, 2},
      {4, true, 2, 2},
      // A chain of one step, or of none, has nowhere else to be.
      {1, false, 5, 0},
      {1, true, 5, 0},
      {1, true, -3, 0},
      {0, false, 2, 0},
      {0, true, 2, 0},
      // Two steps looped: the remainder of any index by 1 is 0.
      {2, true, 1, 0},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.count << " steps, looped " << c.looped << ", set " << c.value);
    EXPECT_EQ(UpgradeIndex::Bound(c.value, c.count, c.looped), c.index);
  }
}

class UpgradesTest : public MetaTest {
 protected:
  // A scene chain of damages 10, 20, 30, 40.
  MonoUpgrades& Chain(bool looped) {
    // The world owns the object, so the returned reference is good only while the world lives and
    // the object is not destroyed.
    auto& holder = world.CreateGameObject("Chain").AddComponent<MonoUpgrades>();
    for (const int damage : {10, 20, 30, 40}) {
      auto step = std::make_unique<UpgradeExample>();
      step->damage = damage;
      holder.upgrades.push_back(std::move(step));
    }
    holder.isLoopedUpgrades = looped;
    return holder;
  }

  engine::World world;
};

// With four steps, 7 lands on the last (40) and -2 on the first (10). Setting 1 twice is heard
// twice: the event follows each set, not each change.
TEST_F(UpgradesTest, EverySetRaisesUpgradedWithTheRecordItLandedOn) {
  MonoUpgrades& holder = Chain(false);
  std::vector<int> heard;
  // The cast to a reference throws std::bad_cast on a record of another kind instead of yielding
  // null.
  DisposeContainer token = holder.Upgraded().Add(
      [&](Upgrade& record) { heard.push_back(dynamic_cast<UpgradeExample&>(record).damage); });
  holder.SetCurrentUpgradeIndex(7);
  holder.SetCurrentUpgradeIndex(-2);
  holder.SetCurrentUpgradeIndex(1);
  holder.SetCurrentUpgradeIndex(1);
  EXPECT_EQ(heard, (std::vector<int>{40, 10, 20, 20}));
  EXPECT_EQ(holder.CurrentUpgradeIndex(), 1);
  EXPECT_EQ(holder.CurrentUpgrade(), holder.upgrades[1].get());
}

TEST_F(UpgradesTest, AContainerSeesTheHoldersRecordsTypedAndHearsEachChange) {
  MonoUpgrades& holder = Chain(true);
  std::unique_ptr<UpgradeContainer<UpgradeExample>> damages = holder.GetContainer<UpgradeExample>();
  ASSERT_EQ(damages->TypedUpgrades().size(), 4u);
  EXPECT_EQ(damages->TypedUpgrades()[3]->damage, 40);
  std::vector<int> heard;
  DisposeContainer token =
      damages->TypedUpgraded().Add([&](UpgradeExample& record) { heard.push_back(record.damage); });
  holder.SetCurrentUpgradeIndex(4);     // looped: 1
  damages->SetCurrentUpgradeIndex(-1);  // through the container, to the holder: 2
  // Index 4 wraps to 4 - 3 = 1, damage 20, and -1 wraps to -1 + 3 = 2, damage 30. Both arrive
  // through the container although the first was set on the holder.
  EXPECT_EQ(heard, (std::vector<int>{20, 30}));
  EXPECT_EQ(damages->TypedCurrentUpgrade()->damage, 30);
  EXPECT_EQ(holder.CurrentUpgradeIndex(), 2);

  // The container's looping flag is its own and moves nothing.
  damages->SetIsLoopedUpgrades(false);
  EXPECT_TRUE(holder.IsLoopedUpgrades());

  // The container keeps one handler on the holder. If it stayed behind, the holder's next set
  // would call into a destroyed container.
  const std::size_t listening = holder.Upgraded().size();
  damages.reset();
  EXPECT_EQ(holder.Upgraded().size(), listening - 1) << "a gone container stops listening";
}

TEST_F(UpgradesTest, AContainerOfAnotherRecordTypeCannotBeMade) {
  MonoUpgrades& holder = Chain(false);
  // Four fitting steps come first, so the whole chain has to be checked, not only its start or its
  // current step.
  holder.upgrades.push_back(std::make_unique<SpeedUpgrade>());
  EXPECT_THROW(holder.GetContainer<UpgradeExample>(), std::bad_cast);
  // The failed attempt must leave no handler on the holder.
  EXPECT_EQ(holder.Upgraded().size(), 0u);
}

TEST_F(UpgradesTest, APlainChainStartsWhereItIsToldAndTellsBothWays) {
  UpgradeExample a, b, c;
  a.damage = 1, b.damage = 2, c.damage = 3;
  // The start index is not bounded: 5 stays 5 and there is no current record until an index is
  // set. Setting 5 then clamps it to the last of three steps, index 2 with damage 3.
  Upgrades<UpgradeExample> chain({a, b, c}, 5, false);
  EXPECT_EQ(chain.CurrentUpgradeIndex(), 5) << "taken as given";
  EXPECT_EQ(chain.CurrentUpgrade(), nullptr);
  int typed = 0, untyped = 0;
  DisposeContainer t1 = chain.TypedUpgraded().Add([&](UpgradeExample& r) { typed = r.damage; });
  DisposeContainer t2 = chain.Upgraded().Add([&](Upgrade&) { ++untyped; });
  // One set has to reach both the typed and the untyped listeners.
  chain.SetCurrentUpgradeIndex(5);
  EXPECT_EQ(chain.CurrentUpgradeIndex(), 2);
  EXPECT_EQ(typed, 3);
  EXPECT_EQ(untyped, 1);
}

TEST_F(UpgradesTest, ALevelUpStoresTheLevelAndAppliesIt) {
  engine::GameObject& object = world.CreateGameObject("Forge");
  auto& action = object.AddComponent<CountingAction>();
  auto& probe = object.AddComponent<LevelProbe>();
  // The world is not stepped in this test, so Start is called by hand.
  probe.Start();
  EXPECT_EQ(probe.applied, std::vector<int>{0}) << "nothing stored: level 0";
  // Works without an action: the level still goes from 0 to 1, and only the two later calls fire
  // one.
  probe.Upgrade();
  probe.SetUpgradeAction(&action);
  probe.Upgrade();
  probe.Upgrade();
  EXPECT_EQ(probe.applied, (std::vector<int>{0, 1, 2, 3}));
  // The default of -1 tells a missing key from a stored level.
  EXPECT_EQ(store->GetInt("upgrades.probe", -1), 3);
  EXPECT_EQ(action.fired, 2) << "once a level, and only once one is set";
}

// A chain as content gives it, with the errors expected from reading it; an empty list means the
// chain is accepted.
struct ChainContentCase {
  const char* name;
  std::string json;
  std::vector<std::string> errors;
};

// Looping leaves out the last step, so a looped chain of one would have nothing to loop over,
// while one step without looping is fine. An empty chain is refused in any case.
TEST_F(UpgradesTest, AChainContentCannotHoldIsRefusedWhenItIsRead) {
  const std::string step = R"({"$type": "UpgradeExample", "Damage": 5})";
  const ChainContentCase chains[] = {
      {"Empty", R"({"Upgrades": []})", {"chain.json: /: an upgrade chain needs at least one step"}},
      {"LoopedOverOne",
       R"({"IsLoopedUpgrades": true, "Upgrades": [)" + step + "]}",
       {"chain.json: /: a looped upgrade chain needs at least two steps"}},
      {"OneNotLooped", R"({"Upgrades": [)" + step + "]}", {}},
      {"LoopedOverTwo",
       R"({"IsLoopedUpgrades": true, "Upgrades": [)" + step + ", " + step + "]}",
       {}},
  };
  for (const ChainContentCase& c : chains) {
    SCOPED_TRACE(c.name);
    // A fresh holder for each case, so no steps or looping flag carry over from the one before.
    auto& holder = world.CreateGameObject("Chain").AddComponent<MonoUpgrades>();
    engine::ReadContext context("chain.json");
    engine::ReadFields(holder, engine::ParseJson(c.json, "chain.json").value.value(), context);
    EXPECT_EQ(context.errors(), c.errors);
  }
}

// The missing price is reported in the context and not thrown, so the step still exists
// afterwards. It refuses to be sold until a price is set in code; then 5 - 3 leaves 2 coins.
TEST_F(UpgradesTest, AStepForSaleWithoutAPriceIsRefusedWhenItIsRead) {
  engine::ReadContext context("shop.json");
  UpgradableProduct step;
  engine::ReadRecord(
      step, engine::ParseJson(R"({"_reward": {"$type": "UpgradeExample"}})", "").value.value(),
      context);
  EXPECT_EQ(
      context.errors(),
      std::vector<std::string>{"shop.json: /: an upgrade step needs a price: set its \"_price\""});
  EXPECT_FALSE(step.CanBuy()) << "made in code without a price, it is not for sale";
  EXPECT_FALSE(step.TryBuy());

  auto coins = MakeCurrency("Coins");
  coins->SetCount(5);
  step.SetPrice(std::make_unique<CurrencyPrice>(coins, 3));
  EXPECT_TRUE(step.TryBuy());
  EXPECT_EQ(coins->Count(), 2);
}

}  // namespace
}  // namespace flockguard::test
