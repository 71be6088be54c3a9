// Pool components as content places them: copies with beacons that go home by their object, and
// a level holding pools loaded twice in a row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/pools/component_storage.h"
#include "game/pools/pool_beacon.h"
#include "game/pools/pool_handler.h"
#include "game/pools/pool_utility.h"
#include "game/pools/transform_pool.h"
#include "pool_fixture.h"
#include "tests/support/engine/scratch_dir.h"

namespace flockguard::test::pool_component_test {
namespace {

using engine::LogLevel;
using engine::Transform;

class PoolComponentTest : public PoolTest {
 protected:
  // Adding the component to an active object would run Awake at once, while key and template are
  // still unset, which is the state APoolWithoutKeyOrTemplateSaysSoAndHandsOutNothing checks. All
  // fields must therefore be set before SetActive(true).
  TransformPool& MakePool(const std::string& key, bool beacon) {
    engine::GameObject& object = world.CreateGameObject("Pools");
    object.SetActive(false);  // set up before Awake, as content does
    auto& pool = object.AddComponent<TransformPool>();
    pool.PoolKey = key;
    pool.InitializeCount = 2;
    pool.needPoolBeacon = beacon;
    pool.pooledObject = Blast();
    object.SetActive(true);
    return pool;
  }
};

// The copy is first moved out to no parent, so finding it under the pool's object afterwards
// proves that the return put it there. The pool holds two copies, so getting this one next also
// shows that it was put back last.
TEST_F(PoolComponentTest, ACopyWithABeaconGoesHomeByItsObjectAlone) {
  TransformPool& pool = MakePool("blasts", true);
  Transform* copy = pool.GetObject();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(ComponentStorage::GetElement<Transform>(copy->gameObject()), copy);
  ASSERT_NE(copy->gameObject().GetComponent<PoolBeacon>(), nullptr);

  copy->transform().SetParent(nullptr);
  PoolUtility::ReturnToPool_Beacon(copy->gameObject());
  EXPECT_EQ(copy->parent(), &pool.transform()) << "home, under the pool's own object";
  EXPECT_EQ(pool.GetObject(), copy) << "and the next out";
}

// Without a beacon the call only logs a warning and leaves the copy where it is. Returning it
// through the pool itself still works, as the pool knows its own copies.
TEST_F(PoolComponentTest, WithoutABeaconTheObjectAloneCannotSendItHome) {
  TransformPool& pool = MakePool("blasts", false);
  Transform* copy = pool.GetObject();
  ASSERT_NE(copy, nullptr);
  copy->transform().SetParent(nullptr);
  PoolUtility::ReturnToPool_Beacon(copy->gameObject());
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "carries no pool beacon"));
  pool.Return(*copy);
  EXPECT_EQ(copy->parent(), &pool.transform());
}

// The object is active, so AddComponent already runs Awake and the error is in the log without a
// Step. GetObject then answers with null instead of throwing.
TEST_F(PoolComponentTest, APoolWithoutKeyOrTemplateSaysSoAndHandsOutNothing) {
  engine::GameObject& object = world.CreateGameObject("Pools");
  auto& pool = object.AddComponent<TransformPool>();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "TransformPool on 'Pools': it needs a PoolKey"));
  EXPECT_EQ(pool.GetObject(), nullptr);
}

// The level's file, its template, and the build list of that one level.
class LevelWithPools : public PoolTest {
 protected:
  // The members below are constructed before this body runs, so the manager is given the path of a
  // scene that is not written yet. The files only have to be there by the time LoadNow is called.
  LevelWithPools() {
    Write("templates/coin.json",
          R"({ "template": "Coin", "objects": [ { "id": "root", "name": "Coin" } ] })");
    Write("scenes/Level.json", R"({
      "scene": "Level",
      "objects": [
        { "id": "pools", "name": "Pools", "components": [
          { "type": "TransformPool", "fields": {
            "PoolKey": "coins", "InitializeCount": 3,
            "pooledObject": { "$asset": "templates/coin.json" } } } ] } ] })");
  }
  // An ofstream does not create folders, so the parent path is made first. The stream is a
  // temporary that closes at the end of its statement, so the text is on disk when the function
  // returns.
  void Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = folder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // The source must be declared before the manager, which is built from it and, being destroyed in
  // reverse order, goes first.
  engine::JsonSceneSource source{assets};
  engine::SceneManager manager{world, source, {"scenes/Level.json"}};
};

// The second load fails if the first level's pool still holds "coins", since a key can be
// registered only once. The three children are the copies from InitializeCount.
TEST_F(LevelWithPools, LoadsTwiceInARow) {
  ASSERT_TRUE(manager.LoadNow(0));
  engine::GameObject* first = world.Find("Pools");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().childCount(), 3u);
  // The id is kept because the pointer must not be used after the reload, and a new object could
  // even be given the same address.
  const auto firstId = first->instanceId();

  engine::SceneManager::LoadScene(0);
  // LoadScene only asks for the load, which takes place during this Step. The differing ids below
  // prove that it did.
  Step();
  engine::GameObject* second = world.Find("Pools");
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->instanceId(), firstId);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the key is free again for the new level";
  Transform* coin = second->GetComponent<TransformPool>()->GetObject();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->parent(), &second->transform());
}

}  // namespace
}  // namespace flockguard::test::pool_component_test
