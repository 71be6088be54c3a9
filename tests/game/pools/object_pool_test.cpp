// Pools and their registry: the order copies go out in, copies returned twice or destroyed
// while waiting, the error texts, and keys freed with the scene that held their pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/pools/object_pool.h"
#include "game/pools/pool_handler.h"
#include "game/pools/pool_utility.h"
#include "pool_fixture.h"

namespace flockguard::test::object_pool_test {
namespace {

using engine::Transform;

// One step on a pool of three: take a copy, return the n-th copy taken, or destroy the n-th
// copy taken (after it was returned, so it waits destroyed).
struct Op {
  // Give and Kill use the index unchecked, so an earlier Take in the same case must have filled
  // that place. Take ignores it, which is why it is written without a number.
  enum Kind { Take, Give, Kill } kind;
  int taken = 0;  // index into the copies taken so far
};

struct OrderCase {
  const char* name;
  // Played in order on a fresh pool of three that nothing has been taken from yet.
  std::vector<Op> ops;
  // For each Take, the copy it must hand out: its number in creation order (1, 2, 3 are made up
  // front).
  std::vector<int> handedOut;
};

class ObjectPoolOrder : public PoolTest, public ::testing::WithParamInterface<OrderCase> {};

// Numbers the copies by the order InPool lists them, plays the steps and notes the number of each
// copy handed out. With Take, Take, Give 0, Take, Take the pool gives 3 and 2, gets 3 back, then
// gives 3 again and last 1, so the list is 3, 2, 3, 1.
TEST_P(ObjectPoolOrder, HandsOutTheMostRecentlyReturnedCopyFirst) {
  ObjectPool<Transform> pool;
  pool.Initialize(&holder.transform(), 3, Blast());
  // By identity: a destroyed copy's memory may hold the next one made.
  std::map<std::uint64_t, int> made;
  // Since C++17 the right side of an assignment is evaluated before the left, so size() is read
  // before operator[] inserts the new key. The first copy therefore gets 1, not 2.
  for (Transform* copy : pool.InPool())
    made[copy->gameObject().instanceId()] = static_cast<int>(made.size()) + 1;
  ASSERT_EQ(made.size(), 3u) << "three copies are made at once";

  std::vector<Transform*> taken;
  std::vector<int> handedOut;
  for (const Op& op : GetParam().ops) {
    switch (op.kind) {
      case Op::Take: {
        Transform* copy = pool.Get();
        ASSERT_NE(copy, nullptr);
        const std::uint64_t id = copy->gameObject().instanceId();
        // An id not seen before belongs to a copy made because none was waiting. Entries are not
        // erased when a copy is destroyed, so the first such copy is 4 in the destroyed case too.
        if (!made.contains(id)) made[id] = static_cast<int>(made.size()) + 1;
        taken.push_back(copy);
        handedOut.push_back(made[id]);
        break;
      }
      case Op::Give:
        // The index counts Takes, not copies. After handing out 3, 2, 3 the places 0 and 2 both
        // hold copy 3, so giving both back returns the same copy twice.
        pool.Return(*taken[op.taken]);
        break;
      case Op::Kill:
        // The pointer stays in taken after its object is gone, so no later step of the case may
        // name this index.
        world.DestroyImmediate(&taken[op.taken]->gameObject());
        break;
    }
  }
  EXPECT_EQ(handedOut, GetParam().handedOut);
  // Runs over what still waits when the steps end, for example copy 1 after
  // ReturnsComeBackInReverse.
  for (Transform* copy : pool.InPool())
    EXPECT_EQ(copy->parent(), &holder.transform()) << "waiting copies stay under the parent";
}

// Each list can be traced as a stack that starts as 1, 2, 3 with 3 on top. In
// ReturnsComeBackInReverse 3 and 2 go out and come back in that order, leaving 1, 3, 2, so the
// next two are 2 and 3. In ADestroyedWaitingCopyIsSkipped copy 3 dies while waiting, so 2 and 1
// follow and then a new copy, 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectPoolOrder,
    ::testing::Values(
        OrderCase{"LastMadeFirstThenANewOne",
                  {{Op::Take}, {Op::Take}, {Op::Take}, {Op::Take}},
                  {3, 2, 1, 4}},
        OrderCase{"AReturnedCopyIsTheNextOut",
                  {{Op::Take}, {Op::Take}, {Op::Give, 0}, {Op::Take}, {Op::Take}},
                  {3, 2, 3, 1}},
        OrderCase{"ReturnsComeBackInReverse",
                  {{Op::Take}, {Op::Take}, {Op::Give, 0}, {Op::Give, 1}, {Op::Take}, {Op::Take}},
                  {3, 2, 2, 3}},
        OrderCase{"ACopyReturnedTwiceGoesOutOnce",
                  {{Op::Take}, {Op::Give, 0}, {Op::Give, 0}, {Op::Take}, {Op::Take}, {Op::Take}},
                  {3, 3, 2, 1}},
        OrderCase{"ACopyNeverTakenIsNotTakenBack",
                  {{Op::Take},
                   {Op::Take},
                   {Op::Give, 0},
                   {Op::Take},
                   {Op::Give, 0},
                   {Op::Give, 2},
                   {Op::Take},
                   {Op::Take},
                   {Op::Take}},
                  {3, 2, 3, 3, 1, 4}},
        OrderCase{"ADestroyedWaitingCopyIsSkipped",
                  {{Op::Take}, {Op::Give, 0}, {Op::Kill, 0}, {Op::Take}, {Op::Take}, {Op::Take}},
                  {3, 2, 1, 4}}),
    [](const auto& entry) { return std::string(entry.param.name); });

// With a count of 0 nothing is made in advance, so Get has to make the copy. The first Return
// takes it and says true; the second says false, logs a warning and leaves the copy in the pool
// once.
TEST_F(PoolTest, ACopyReturnedTwiceIsWarnedAbout) {
  ObjectPool<Transform> pool;
  pool.Initialize(&holder.transform(), 0, Blast());
  Transform* copy = pool.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(pool.Return(*copy));
  EXPECT_FALSE(pool.Return(*copy));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Blast(Clone)' is not out of the pool"));
  EXPECT_EQ(pool.InPool().size(), 1u);
}

// PoolHandler is reached through static calls, so its keys are not tied to one fixture. Each test
// adds its pools through Add, which notes them for removal, so that the next test can use the same
// keys.
class PoolHandlerTest : public PoolTest {
 protected:
  // Runs before the base fixtures are torn down, so holder still exists here. The same key may be
  // in the list twice, as in AKeyIsFreeOnceThePoolsParentIsGone, so the pool is passed along with
  // the key to tell which one is meant.
  ~PoolHandlerTest() override {
    for (const auto& [key, pool] : added)
      PoolHandler::RemovePool(key, *pool);
  }
  // The pool is noted only after AddPool returns, so a call that throws leaves nothing to remove.
  // The list shares ownership and keeps the pool object alive until the fixture ends, even when
  // its parent is destroyed earlier.
  std::shared_ptr<ObjectPool<Transform>> Add(const std::string& key, int count, Transform* parent) {
    auto pool = PoolHandler::AddPool<Transform>(Blast(), key, count, parent);
    added.emplace_back(key, pool);
    return pool;
  }

  std::vector<std::pair<std::string, std::shared_ptr<ObjectPool<Transform>>>> added;
};

struct ErrorCase {
  const char* name;
  std::function<void()> act;
  std::string message;
};

class PoolHandlerErrors : public PoolHandlerTest,
                          public ::testing::WithParamInterface<ErrorCase> {};

// The test body registers "blasts" as a Transform pool before it runs the case, and two of the
// cases collide with that pool. The whole text is compared, so any change to a message has to be
// made here too.
TEST_P(PoolHandlerErrors, RaiseTheirFixedTexts) {
  Add("blasts", 1, &holder.transform());
  try {
    GetParam().act();
    ADD_FAILURE() << "nothing was raised";
  } catch (const std::exception& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// The cases are built outside any fixture, so the lambdas capture nothing and can only call static
// functions such as PoolTest::Blast. They run later, inside the test body.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolHandlerErrors,
    ::testing::Values(
        ErrorCase{"KeyTakenTwice",
                  [] { PoolHandler::AddPool<Transform>(PoolTest::Blast(), "blasts", 1, nullptr); },
                  "ERROR, KEY SETTED, POOLED CREATE BREAK"},
        ErrorCase{"KeyNotRegistered", [] { PoolHandler::Get<Transform>("coins"); },
                  "Pool key not found"},
        ErrorCase{"KeyOfAnotherType", [] { PoolHandler::Get<engine::Behaviour>("blasts"); },
                  "pool 'blasts' holds Transform, not Behaviour"}),
    [](const auto& entry) { return std::string(entry.param.name); });

// Both pools hold Transforms under the same parent, so neither the type nor the parent tells where
// a copy belongs. Only what was noted when it was taken by key can lead it home.
TEST_F(PoolHandlerTest, ACopyTakenByKeyGoesHomeByItself) {
  auto blasts = Add("blasts", 1, &holder.transform());
  auto coins = Add("coins", 1, &holder.transform());
  Transform* blast = PoolHandler::Get<Transform>("blasts");
  Transform* coin = PoolHandler::Get<Transform>("coins");
  ASSERT_TRUE(blast && coin);

  PoolUtility::ReturnToThePool(*coin);
  PoolUtility::ReturnToThePool(*blast);
  EXPECT_EQ(blasts->InPool(), std::vector<Transform*>{blast});
  EXPECT_EQ(coins->InPool(), std::vector<Transform*>{coin});

  // Once home it has no entry left: a second return finds none and changes nothing.
  PoolUtility::ReturnToThePool(*blast);
  EXPECT_EQ(blasts->InPool().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "was not taken from a pool by key"));

  // By key, and through a key nobody registered (nothing happens).
  Transform* again = PoolHandler::Get<Transform>("blasts");
  PoolUtility::ReturnToThePool(*again, "nobody");
  // The pool's single copy is still out, so an empty list shows that the unknown key brought
  // nothing back.
  EXPECT_TRUE(blasts->InPool().empty());
  PoolUtility::ReturnToThePool(*again, "blasts");
  EXPECT_EQ(blasts->InPool(), std::vector<Transform*>{again});
}

// The fixture's list still owns the first pool here, so the key comes free because the parent is
// gone and not because the pool object was destroyed.
TEST_F(PoolHandlerTest, AKeyIsFreeOnceThePoolsParentIsGone) {
  engine::GameObject& level = world.CreateGameObject("Level");
  Add("blasts", 2, &level.transform());
  world.DestroyImmediate(&level);
  EXPECT_FALSE(PoolHandler::HasPool("blasts"));

  auto next = Add("blasts", 2, &holder.transform());
  Transform* copy = PoolHandler::Get<Transform>("blasts");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), &holder.transform()) << "the new level's pool hands out";
}

}  // namespace
}  // namespace flockguard::test::object_pool_test
