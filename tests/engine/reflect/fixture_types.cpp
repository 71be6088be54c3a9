/*
 * Gives the fixture types their names for JSON and for InvokeMethod. The strings matter to the
 * tests, which find members by them and compare them in error messages, and the methods test
 * expects Spawner's methods in the order registered here.
 */
#include "fixture_types.h"

#include "engine/reflect/type_builder.h"

namespace fixture {

FG_DEFINE_TYPE(Price) {
  type.Field("currency", &Price::currency).Field("amount", &Price::amount);
}

// No fields, but the type is still registered, so that "$type": "Reward" can be recognised and
// refused as abstract.
FG_DEFINE_TYPE(Reward) {}

FG_DEFINE_TYPE(CoinReward) {
  type.Field("coins", &CoinReward::coins);
}

FG_DEFINE_TYPE(ItemReward) {
  type.Field("item", &ItemReward::item).Field("hazard", &ItemReward::hazard);
}

FG_DEFINE_TYPE(Sound) {}

FG_DEFINE_TYPE(Music) {}

FG_DEFINE_TYPE(Creature) {
  type.Field("name", &Creature::name)
      .Field("health", &Creature::health)
      .Field("position", &Creature::position)
      .Field("secret", &Creature::secret_)
      .Method("Heal", &Creature::Heal);
}

// Only Spawner's own members; Creature's come through the base. speed and shots are left out, so a
// "speed" in JSON is an unknown field. radius goes through its setter instead of a member pointer.
FG_DEFINE_TYPE(Spawner) {
  type.Field("timeToSpawn", &Spawner::timeToSpawn)
      .Field("burst", &Spawner::burst)
      .Field("hazard", &Spawner::hazard)
      .Field("tint", &Spawner::tint)
      .Field("rotation", &Spawner::rotation)
      .Field("prices", &Spawner::prices)
      .Field("reward", &Spawner::reward)
      .Field("limit", &Spawner::limit)
      .Field("weights", &Spawner::weights)
      .Field("enabled", &Spawner::enabled)
      .Field("leader", &Spawner::leader)
      .Field("followers", &Spawner::followers)
      .Field("sound", &Spawner::sound)
      .Field("seed", &Spawner::seed)
      .Property("radius", &Spawner::radius, &Spawner::SetRadius)
      .Method("Fire", &Spawner::Fire)
      .Method("SetSpeed", &Spawner::SetSpeed)
      .Method("Say", &Spawner::Say)
      .Method("Enable", &Spawner::Enable)
      .Method("SetBurst", &Spawner::SetBurst)
      .Method("Follow", &Spawner::Follow);
}

}  // namespace fixture
