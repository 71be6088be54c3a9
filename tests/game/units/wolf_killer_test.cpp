// The wolf kill counter: shown in its bar and kept as the tracked "wolfs kills" statistic.
#include <memory>

#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/analytics/variable_tracker.h"
#include "game/framework/object_config.h"
#include "game/persistence/save_system.h"
#include "game/units/unit.h"
#include "game/units/wolf_killer.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

// Builds a counter with its bar on top of a private preference store, so that each test can read
// back what the tracker really saved. The configs are written before the cache is cleared, so a
// config cached by an earlier test cannot stand in for them.
class WolfKillerTest : public LevelTest {
 protected:
  WolfKillerTest() {
    Write("Resources/Configs/SaveConfig.json",
          R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})");
    Write("Resources/Configs/AnalyticsConfig.json", R"({"$type": "AnalyticsConfig"})");
    ObjectConfig<>::ClearCache();
    store = engine::PreferenceStore::Open(folder.path() / "prefs.sqlite3");
    engine::Preferences::Use(store.get());
    VariableTracker::Reset();

    // The batch stays open to the end of the constructor, so killBar is already set when it
    // closes.
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateGameObject("Kill Counter");
    bar = &world.CreateGameObject("Kill Bar", &object.transform()).AddComponent<engine::Text>();
    killer = &object.AddComponent<WolfKiller>();
    killer->killBar = bar;
  }

  // This body runs before the members are destroyed, so Preferences lets go of the raw store
  // pointer while the store still exists.
  ~WolfKillerTest() override {
    VariableTracker::Reset();
    engine::Preferences::Use(nullptr);
    ObjectConfig<>::ClearCache();
  }

  static VariableData Tracked() {
    return SaveSystem::Load("Analytics.wolfs kills", VariableData{});
  }

  std::unique_ptr<engine::PreferenceStore> store;
  engine::Text* bar = nullptr;
  WolfKiller* killer = nullptr;
};

// The tracker sees 4, 0, 3, 4. The rises 4 + 3 + 1 add up to 8, and the one drop, from 4 to 0,
// gives the 4 reduced.
TEST_F(WolfKillerTest, StartsTheLevelAtNoKillsAndCountsEveryHunterThatDies) {
  VariableTracker::UpdateValue("wolfs kills", 4);  // the last level's count
  // Set before the first step: the bar takes up this 2, while the tracker is still told 0.
  killer->wolfsKills = 2;
  Step();
  EXPECT_EQ(bar->text, "2");
  EXPECT_EQ(Tracked().currentIntValue, 0) << "reported as none at the start";

  Unit& wolf = MakeUnit(false, {0, 0, 3});
  Step();
  wolf.WhenDestroy(DieType::LaserOrExplosion);
  // A direct call counts just like a hunter's death, taking the counter from 3 to 4.
  killer->KillWolf();

  EXPECT_EQ(killer->wolfsKills, 4);
  EXPECT_EQ(bar->text, "4");
  const VariableData tracked = Tracked();
  EXPECT_EQ(tracked.currentIntValue, 4);
  EXPECT_EQ(tracked.maxIntValue, 4);
  EXPECT_EQ(tracked.addIntValue, 8) << "4 in the last level, 3 then 1 more in this one";
  EXPECT_EQ(tracked.reducedIntValue, 4);
}

TEST_F(WolfKillerTest, OnlyAHuntersFirstDeathCounts) {
  struct Case {
    const char* what;
    bool player;
    int hits;
    int kills;
  };
  const Case cases[] = {
      {"a hunter blown up", false, 1, 1},
      {"a hunter hit again while it lies dead", false, 3, 1},
      {"a walker blown up", true, 1, 0},
  };
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One counter serves all the cases, so it goes back to zero before each unit is made.
    killer->wolfsKills = 0;
    Unit& unit = MakeUnit(c.player, {0, 0, 3});
    Step();
    // The hits all land on the same unit, with no step between them: three hits on a hunter must
    // still give one kill.
    for (int hit = 0; hit < c.hits; ++hit)
      unit.WhenDestroy(DieType::EnemyUnit);
    EXPECT_EQ(killer->wolfsKills, c.kills);
  }
}

TEST_F(WolfKillerTest, CountsWithoutABar) {
  // The bar is dropped before the first step, so both the start and the kill have to do without
  // it.
  killer->killBar.reset();
  Step();
  killer->KillWolf();
  EXPECT_EQ(killer->wolfsKills, 1);
  EXPECT_EQ(Tracked().currentIntValue, 1);
}

}  // namespace
}  // namespace flockguard::test
