/*
 * Feeds wrong values to the reader and checks the exact message for each, with the file name and
 * the path to the value. ReadSpawners builds that path with nested ReadScopes while ReadFields
 * fills one Spawner per object, and every problem is collected in the shared ReadContext instead
 * of stopping the read. The table tests one mistake at a time and compares the written-out object
 * with a default one; the tests after it cover several mistakes in one document and properties
 * with a setter.
 */
#include <gtest/gtest.h>

#include "engine/reflect/object_fields.h"
#include "fixture_types.h"
#include "test_support.h"

namespace fixture {
namespace {

using engine::Json;

// Reads {"objects": [{"fields": {...}}, ...]} into one spawner per object, as a scene loader
// would, so messages carry a real document path.
std::vector<std::unique_ptr<Spawner>> ReadSpawners(const Json& document,
                                                   engine::ReadContext& context) {
  std::vector<std::unique_ptr<Spawner>> spawners;
  // A scope adds its part to the path for as long as it lives. This one spans the loop, while the
  // two inside end with each pass, which gives /objects/0/fields and then /objects/1/fields.
  engine::ReadScope objects(context, "objects");
  // The document is const, and operator[] on a const document needs the key to exist, so each one
  // must have "objects" and, in every object, "fields".
  for (std::size_t i = 0; i < document["objects"].size(); ++i) {
    engine::ReadScope object(context, i);
    engine::ReadScope fields(context, "fields");
    // Each spawner has its own allocation, so it stays where it is when the vector grows. Link
    // fields need that, as their pending references point into the object.
    spawners.push_back(std::make_unique<Spawner>());
    engine::ReadFields(*spawners.back(), document["objects"][i]["fields"], context);
  }
  return spawners;
}

// Writes out the registered fields as text, so that two spawners can be compared in one step, the
// private ones included.
std::string WriteDefaults(const Spawner& spawner) {
  engine::WriteContext writer;
  return engine::WriteFields(spawner, writer).dump();
}

// One mistake per case: the test expects exactly one error and compares the whole message.
struct BadValue {
  const char* name;
  const char* fields;
  const char* expectedError;
  // False when the member rightly takes the parts that were valid.
  bool keepsDefault = true;
};

// Makes GoogleTest show the case's name when a test fails.
void PrintTo(const BadValue& bad, std::ostream* out) {
  *out << bad.name;
}

class ReadErrors : public testing::TestWithParam<BadValue> {};

TEST_P(ReadErrors, NamesFileAndPathAndKeepsTheDefault) {
  const BadValue& bad = GetParam();
  // The case's text stands in for the whole "fields" value, so it need not be an object;
  // NotAnObject passes an array.
  const Json document =
      ParseOrFail(std::string(R"({"objects": [{"fields": )") + bad.fields + "}]}");
  engine::ReadContext context("level.json");
  const auto spawners = ReadSpawners(document, context);
  // Stops the test on a wrong count, since the next line reads the first error.
  ASSERT_EQ(context.errors().size(), 1u) << testing::PrintToString(context.errors());
  EXPECT_EQ(context.errors()[0], bad.expectedError);
  if (bad.keepsDefault) {
    // A refused value must leave no trace in any registered field, not only in the one that was
    // named.
    EXPECT_EQ(WriteDefaults(*spawners[0]), WriteDefaults(Spawner()));
  }
}

// Some cases sit right at a limit: 9223372036854775808 is one above the largest int64, and
// "#12345" is one digit short of a colour. The value 7 is a valid integer, but Hazard declares
// only 0 to 2. speed is a member of Spawner that was never registered, so it is unknown here.
// Cases ending in false have a valid part that stays, such as the CoinReward around the unknown
// "gems", so the comparison with the defaults is skipped for them.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadErrors,
    testing::Values(
        BadValue{"WrongType", R"({"timeToSpawn": "soon"})",
                 "level.json: /objects/0/fields/timeToSpawn: expected a number, found the string "
                 "\"soon\""},
        BadValue{"IntTooBig", R"({"burst": 300})",
                 "level.json: /objects/0/fields/burst: 300 is out of range for uint8 (0 to 255)"},
        BadValue{"NegativeUnsigned", R"({"burst": -1})",
                 "level.json: /objects/0/fields/burst: -1 is out of range for uint8 (0 to 255)"},
        BadValue{"FractionForInt", R"({"burst": 1.5})",
                 "level.json: /objects/0/fields/burst: expected an integer (uint8), found the "
                 "number 1.5"},
        BadValue{"Int64Overflow", R"({"seed": 9223372036854775808})",
                 "level.json: /objects/0/fields/seed: 9223372036854775808 is out of range for "
                 "int64 (-9223372036854775808 to 9223372036854775807)"},
        BadValue{"NumberForBool", R"({"enabled": 1})",
                 "level.json: /objects/0/fields/enabled: expected true or false, found the number "
                 "1"},
        BadValue{"UnknownField", R"({"speed": 2})",
                 "level.json: /objects/0/fields/speed: Spawner has no field 'speed'"},
        BadValue{"UnknownEnumName", R"({"hazard": "Lava"})",
                 "level.json: /objects/0/fields/hazard: \"Lava\" is not a Hazard (expected one of "
                 "Laser, Saw, Crusher)"},
        BadValue{"UndeclaredEnumValue", R"({"hazard": 7})",
                 "level.json: /objects/0/fields/hazard: 7 is not a Hazard (expected one of Laser, "
                 "Saw, Crusher)"},
        BadValue{"UnknownType", R"({"reward": {"$type": "Gem"}})",
                 "level.json: /objects/0/fields/reward/$type: unknown type 'Gem'"},
        BadValue{"TypeNotDerived", R"({"reward": {"$type": "Spawner"}})",
                 "level.json: /objects/0/fields/reward/$type: 'Spawner' is not a Reward"},
        BadValue{"RecordAsType", R"({"reward": {"$type": "Price"}})",
                 "level.json: /objects/0/fields/reward/$type: 'Price' is not a Reward"},
        BadValue{"AbstractType", R"({"reward": {"$type": "Reward"}})",
                 "level.json: /objects/0/fields/reward/$type: 'Reward' is abstract and cannot be "
                 "created"},
        BadValue{"MissingType", R"({"reward": {"coins": 3}})",
                 "level.json: /objects/0/fields/reward: expected a \"$type\" member naming a "
                 "Reward"},
        BadValue{"UnknownFieldInRecord", R"({"reward": {"$type": "CoinReward", "gems": 1}})",
                 "level.json: /objects/0/fields/reward/gems: CoinReward has no field 'gems'",
                 false},
        BadValue{"WrongRecordMember", R"({"prices": [{"amount": 1}, {"amount": "x"}]})",
                 "level.json: /objects/0/fields/prices/1/amount: expected an integer (int), found "
                 "the string \"x\"",
                 false},
        BadValue{"ObjectForList", R"({"prices": {"amount": 1}})",
                 "level.json: /objects/0/fields/prices: expected an array of Price, found an "
                 "object"},
        BadValue{"ShortVector", R"({"position": [1, 2]})",
                 "level.json: /objects/0/fields/position: expected an array of 3 numbers, found an "
                 "array"},
        BadValue{"WrongVectorElement", R"({"position": [1, "up", 2]})",
                 "level.json: /objects/0/fields/position/1: expected a number, found the string "
                 "\"up\""},
        BadValue{"BadHexColour", R"({"tint": "#12345"})",
                 "level.json: /objects/0/fields/tint: expected a colour \"#RRGGBB\" or "
                 "\"#RRGGBBAA\", found the string \"#12345\""},
        BadValue{
            "WrongMapValue", R"({"weights": {"lamb": true}})",
            "level.json: /objects/0/fields/weights/lamb: expected an integer (int), found true",
            false},
        BadValue{"MalformedReference", R"({"leader": "boss"})",
                 "level.json: /objects/0/fields/leader: expected a reference {\"$ref\": \"<id>\"} "
                 "or null, found the string \"boss\""},
        BadValue{"AssetWithoutLoader", R"({"sound": {"$asset": "baa.wav"}})",
                 "level.json: /objects/0/fields/sound: cannot load Sound asset 'baa.wav': this "
                 "reader loads no assets"},
        BadValue{"WrongPropertyValue", R"({"radius": "wide"})",
                 "level.json: /objects/0/fields/radius: expected a number, found the string "
                 "\"wide\""},
        BadValue{"NotAnObject", R"([1, 2])",
                 "level.json: /objects/0/fields: expected an object with the fields of Spawner, "
                 "found an array"}));

// Mixes good and bad values in two objects, so that a reader that gave up at the first error, or
// dropped the whole object, would fail.
TEST(ReadErrors, EveryProblemOfADocumentIsReportedAndValidValuesStillApply) {
  const Json document = ParseOrFail(R"({"objects": [
    {"fields": {"name": "a", "burst": "many", "speed": 1, "hazard": "Saw"}},
    {"fields": {"prices": [{"amount": true}, {"currency": 5}], "timeToSpawn": 3}}
  ]})");
  engine::ReadContext context("level.json");
  const auto spawners = ReadSpawners(document, context);

  // The errors are expected in the order in which the values stand in the document.
  const std::vector<std::string> expected = {
      "level.json: /objects/0/fields/burst: expected an integer (uint8), found the string "
      "\"many\"",
      "level.json: /objects/0/fields/speed: Spawner has no field 'speed'",
      "level.json: /objects/1/fields/prices/0/amount: expected an integer (int), found true",
      "level.json: /objects/1/fields/prices/1/currency: expected a string, found the number 5"};
  EXPECT_EQ(context.errors(), expected);
  EXPECT_EQ(spawners[0]->name, "a");
  // "many" was refused, so the default 1 is still there.
  EXPECT_EQ(spawners[0]->burst, 1);
  // Comes after the faulty prices in the same object and is applied all the same.
  EXPECT_EQ(spawners[1]->timeToSpawn, 3.0f);
  // Both elements are kept although each has a bad member. The first names only amount, so its
  // currency is still the default "coins".
  ASSERT_EQ(spawners[1]->prices.size(), 2u);
  EXPECT_EQ(spawners[1]->prices[0].currency, "coins");
}

// The radius alone would not show a setter called with the old value 2, so the test counts calls.
TEST(ReadErrors, APropertyIsNotSetWhenItsValueIsWrong) {
  Spawner spawner;
  engine::ReadContext context("level.json");
  engine::ReadFields(spawner, ParseOrFail(R"({"radius": "wide"})"), context);
  EXPECT_EQ(spawner.radiusSets, 0);
  // Reads with the same context: the error already in it does not keep the good value from being
  // set.
  engine::ReadFields(spawner, ParseOrFail(R"({"radius": 3})"), context);
  EXPECT_EQ(spawner.radiusSets, 1);
  EXPECT_EQ(spawner.radius(), 3.0f);
}

}  // namespace
}  // namespace fixture
