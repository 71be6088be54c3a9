// Unit sensors: who enters tells enemies from friends by layer.
#include "game/units/unit_triggers.h"
#include "engine/physics/box_collider.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

// Visits one sensor with a body from each of four layers in turn and counts how often each of its
// two events fires.
class UnitTriggersTest : public LevelTest {};

TEST_F(UnitTriggersTest, UnitSensorTellsEnemiesFromFriends) {
  engine::GameObject& sensorObject = Box("Sensor", {0, 1, 0}, {2, 2, 2}, true);
  auto& sensor = sensorObject.AddComponent<UnitTriggers>();
  // Default is in both masks on purpose: its case expects 1 enemy and 0 friends, so the enemy mask
  // must win where the two overlap.
  sensor.enemyLayers.value = MaskOf("Enemy") | MaskOf("Default");
  sensor.friendLayers.value = MaskOf("Player") | MaskOf("Default");
  int enemies = 0;
  int friends = 0;
  sensor.onEnemyUnitTrigger.AddListener([&enemies](const engine::Argument&) { ++enemies; });
  sensor.onFriendUnitTrigger.AddListener([&friends](const engine::Argument&) { ++friends; });
  Step();
  EXPECT_TRUE(sensorObject.GetComponent<engine::BoxCollider>()->isTrigger());

  const struct {
    const char* layer;
    int enemies;
    int friends;
  } cases[] = {{"Enemy", 1, 0}, {"Player", 0, 1}, {"Default", 1, 0}, {"Ground", 0, 0}};
  for (const auto& visit : cases) {
    SCOPED_TRACE(visit.layer);
    // The listeners hold these two counters by reference, so zeroing them here gives each case a
    // fresh count.
    enemies = friends = 0;
    engine::GameObject& visitor = BodyOnLayer(visit.layer);
    Step();
    MoveTo(visitor, {0, 1, 0});
    StepSeconds(0.2);
    EXPECT_EQ(enemies, visit.enemies);
    EXPECT_EQ(friends, visit.friends);
    // The visitor goes at once, so that it is not still standing in the sensor when the next case
    // starts.
    world.DestroyImmediate(&visitor);
  }
}

}  // namespace
}  // namespace flockguard::test
