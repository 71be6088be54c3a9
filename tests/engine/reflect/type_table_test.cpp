/*
 * Checks the descriptions of types that the JSON reading and writing rest on. A TypeInfo lists its
 * own fields, or all fields with those of the base first, and finds one by name. The TypeRegistry
 * finds types by name, lists the derived ones and creates objects. A FieldInfo can also read a
 * value into an object directly, and then it has to check the object's type itself.
 */
#include <gtest/gtest.h>

#include "engine/reflect/field_info.h"
#include "engine/reflect/type_registry.h"
#include "fixture_types.h"

namespace fixture {
namespace {

// Keeps the order of the fields, since the tests compare order as well as names.
std::vector<std::string> NamesOf(const std::vector<const engine::FieldInfo*>& fields) {
  std::vector<std::string> names;
  for (const engine::FieldInfo* field : fields)
    names.push_back(field->name());
  return names;
}

TEST(TypeTable, ListsFieldsBaseFirstWithTypeNames) {
  const engine::TypeInfo& spawner = Spawner::StaticType();
  EXPECT_EQ(NamesOf(Creature::StaticType().fields()),
            (std::vector<std::string>{"name", "health", "position", "secret"}));
  const auto all = NamesOf(spawner.AllFields());
  // Guards begin() + 5 below, which would run past the end of a shorter list.
  ASSERT_GT(all.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5),
            (std::vector<std::string>{"name", "health", "position", "secret", "timeToSpawn"}));
  // fields() holds only what Spawner declares itself; the 4 are those inherited from Creature.
  EXPECT_EQ(spawner.fields().size() + 4, spawner.AllFields().size());

  // One field for each kind of type name: numbers, enums, containers, owned objects, assets and
  // links.
  const std::pair<const char*, const char*> listed[] = {{"burst", "uint8"},
                                                        {"seed", "int64"},
                                                        {"hazard", "Hazard"},
                                                        {"prices", "vector<Price>"},
                                                        {"reward", "any Reward"},
                                                        {"limit", "optional<int>"},
                                                        {"weights", "map<string, int>"},
                                                        {"sound", "Sound asset"},
                                                        {"radius", "float"},
                                                        {"position", "Vector3"},
                                                        {"leader", "link to Spawner"}};
  for (const auto& [name, typeName] : listed) {
    const engine::FieldInfo* field = spawner.FindField(name);
    // Must stop the test here, because the next line dereferences the field.
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->typeName(), typeName) << name;
  }
  // The lookup through Spawner reaches base fields, but the owner remains the class that declared
  // them.
  EXPECT_EQ(spawner.FindField("secret")->owner().name(), "Creature");
  EXPECT_EQ(spawner.FindField("shots"), nullptr);
  // The lookup goes from derived to base and not the other way.
  EXPECT_EQ(Creature::StaticType().FindField("burst"), nullptr);
}

TEST(TypeTable, RegistryFindsTypesAndCreatableDerivedOnes) {
  EXPECT_EQ(engine::TypeRegistry::Find("Spawner"), &Spawner::StaticType());
  EXPECT_TRUE(Price::StaticType().IsRecord());
  EXPECT_FALSE(Price::StaticType().CanCreate());
  EXPECT_FALSE(Reward::StaticType().CanCreate());

  const auto rewards = engine::TypeRegistry::DerivedFrom(Reward::StaticType());
  std::vector<std::string> names;
  for (const engine::TypeInfo* type : rewards)
    names.push_back(type->name());
  // Sorted so that the test does not depend on the order in which types were registered.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"CoinReward", "ItemReward"}));

  const std::unique_ptr<engine::Reflected> created =
      engine::TypeRegistry::Find("CoinReward")->Create();
  ASSERT_NE(created, nullptr);
  // Types are compared by address, so there must be a single TypeInfo for each class.
  EXPECT_EQ(&created->GetType(), &CoinReward::StaticType());
  EXPECT_TRUE(created->GetType().IsA(Reward::StaticType()));
}

TEST(TypeTable, ReadingAFieldIntoAnObjectOfAnotherTypeIsRefused) {
  CoinReward coins;
  engine::ReadContext context("console");
  // The object is passed as a general Reflected, so the compiler cannot catch the mismatch. The
  // field has to refuse it at run time, before it touches memory that is not a Spawner.
  Spawner::StaticType().FindField("burst")->Read(coins, engine::Json(3), context);
  ASSERT_EQ(context.errors().size(), 1u);
  // The path is a bare "/" because no ReadScope is open.
  EXPECT_EQ(context.errors()[0], "console: /: field 'burst' belongs to Spawner, not to CoinReward");
}

}  // namespace
}  // namespace fixture
