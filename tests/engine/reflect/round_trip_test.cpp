/*
 * Writes objects to JSON and reads them back, checking that nothing is lost and that absent
 * members stay untouched. The full trip fills a Spawner, writes it with an IdWriter, goes through
 * text, reads it into a fresh Spawner and resolves the references against the same IdTable. The
 * other tests cover the decimal form of floats, patching of an object that already holds values,
 * and records without an enclosing object.
 */
#include <gtest/gtest.h>

#include "engine/reflect/object_fields.h"
#include "fixture_types.h"
#include "test_support.h"

namespace fixture {
namespace {

using engine::Json;

// A spawner whose every field differs from its default.
void FillSpawner(Spawner& spawner, Creature& sheep, Spawner& boss) {
  spawner.name = "west gate";
  spawner.health = 42.5f;
  spawner.position = {1.0f, -2.0f, 0.1f};
  spawner.timeToSpawn = 0.25f;
  // Fits the unsigned 8-bit field but would not fit a signed one.
  spawner.burst = 200;
  spawner.hazard = Hazard::Crusher;
  spawner.tint = {0.5f, 0.25f, 0.0f, 0.75f};
  // A unit quaternion, since 0.36 + 0.64 = 1.
  spawner.rotation = engine::MakeQuaternion(0.0f, 0.6f, 0.0f, 0.8f);
  spawner.prices = {{"coins", 10}, {"gems", 2}};
  auto reward = std::make_unique<ItemReward>();
  reward->item = "bell";
  reward->hazard = Hazard::Laser;
  spawner.reward = std::move(reward);
  spawner.limit = 3;
  spawner.weights = {{"lamb", 3}, {"ram", 1}};
  spawner.enabled = false;
  spawner.leader.target = &boss;
  spawner.followers = {{&sheep}, {&boss}};
  // Too large for 32 bits, so a narrowing anywhere on the way would show.
  spawner.seed = -9'000'000'000'000;
  spawner.SetRadius(4.5f);
}

TEST(RoundTrip, WritesEveryFieldBaseFirstInDeclarationOrderAndReadsBackTheSame) {
  Creature sheep;
  Spawner boss;
  IdTable ids;
  ids.Add("sheep", sheep);
  ids.Add("boss", boss);

  Spawner original;
  FillSpawner(original, sheep, boss);
  // The writer needs the ids of both targets; otherwise leader and followers would be written as
  // null with an error.
  IdWriter writer(ids);
  const Json written = engine::WriteFields(original, writer);
  EXPECT_TRUE(writer.errors().empty());

  std::vector<std::string> names;
  for (const auto& [name, value] : written.items())
    names.push_back(name);
  const std::vector<std::string> declared = {
      "name",   "health",    "position", "secret", "timeToSpawn", "burst",   "hazard",
      "tint",   "rotation",  "prices",   "reward", "limit",       "weights", "enabled",
      "leader", "followers", "sound",    "seed",   "radius"};
  // The comparison is by position, so it also depends on Json keeping its members in the order
  // they were added.
  EXPECT_EQ(names, declared);
  EXPECT_EQ(written["reward"].begin().key(), "$type");

  // Through text, as a save file would go.
  const std::string text = written.dump(2);
  engine::ReadContext context("save.json");
  Spawner copy;
  ASSERT_TRUE(engine::ReadFields(copy, ParseOrFail(text), context));
  // Until this call the copy's leader and followers have no targets, because the read only queued
  // them.
  context.ResolveReferences(ids);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(context.errors().empty()) << context.errors().front();

  EXPECT_EQ(copy.name, "west gate");
  EXPECT_EQ(copy.position, original.position);
  EXPECT_EQ(copy.burst, 200);
  EXPECT_EQ(copy.hazard, Hazard::Crusher);
  EXPECT_EQ(copy.tint, original.tint);
  EXPECT_EQ(copy.rotation, original.rotation);
  ASSERT_EQ(copy.prices.size(), 2u);
  EXPECT_EQ(copy.prices[1].currency, "gems");
  EXPECT_EQ(copy.prices[1].amount, 2);
  // The copy started without this reward, so the cast shows that the concrete class was created
  // from "$type".
  auto* reward = dynamic_cast<ItemReward*>(copy.reward.get());
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->item, "bell");
  EXPECT_EQ(copy.limit, 3);
  EXPECT_EQ(copy.weights, original.weights);
  EXPECT_FALSE(copy.enabled);
  EXPECT_EQ(copy.leader.target, &boss);
  ASSERT_EQ(copy.followers.size(), 2u);
  EXPECT_EQ(copy.followers[0].target, &sheep);
  EXPECT_EQ(copy.seed, -9'000'000'000'000);
  EXPECT_EQ(copy.radius(), 4.5f);
  // FillSpawner does not set secret, so this is the value a Spawner starts with.
  EXPECT_EQ(copy.secret(), 7);

  IdWriter rewriter(ids);
  // Writing the copy again must give identical text, which also covers fields not compared above,
  // such as health and the reward's hazard.
  EXPECT_EQ(engine::WriteFields(copy, rewriter).dump(2), text);
}

TEST(RoundTrip, FloatsAreWrittenAsTheirShortestDecimal) {
  Spawner spawner;
  spawner.timeToSpawn = 0.1f;
  spawner.position = {0.3f, 1e-7f, 123456.7f};
  engine::WriteContext writer;
  const Json written = engine::WriteFields(spawner, writer);
  // Widened to double, 0.1f would print as 0.10000000149011612. The writer must pick the shortest
  // decimal that still reads back as the same float.
  EXPECT_EQ(written["timeToSpawn"].dump(), "0.1");
  EXPECT_EQ(written["position"].dump(), "[0.3,1e-07,123456.7]");
}

TEST(RoundTrip, ReadingAppliesOnlyTheMembersPresent) {
  engine::ReadContext context("override.json");
  Spawner spawner;
  // These values are set up front so that the read below can show which of them it leaves alone.
  spawner.name = "kept";
  spawner.prices = {{"coins", 5}};
  auto reward = std::make_unique<CoinReward>();
  reward->coins = 4;
  spawner.reward = std::move(reward);

  // A reward without "$type" patches the current one; a record patches only what it names.
  engine::ReadFields(spawner, ParseOrFail(R"({"burst": 9, "reward": {"coins": 12}})"), context);
  EXPECT_TRUE(context.errors().empty());
  EXPECT_EQ(spawner.name, "kept");
  EXPECT_EQ(spawner.burst, 9);
  EXPECT_EQ(spawner.prices.size(), 1u);
  ASSERT_NE(dynamic_cast<CoinReward*>(spawner.reward.get()), nullptr);
  // The 12 replaced the 4 inside a reward that is still a CoinReward.
  EXPECT_EQ(spawner.reward->Value(), 12);

  // The limit gets a value first, so that the null in the next read has something to clear.
  engine::ReadFields(spawner, ParseOrFail(R"({"reward": null, "limit": 2})"), context);
  engine::ReadFields(spawner, ParseOrFail(R"({"limit": null})"), context);
  EXPECT_TRUE(context.errors().empty());
  EXPECT_EQ(spawner.reward, nullptr);
  EXPECT_FALSE(spawner.limit.has_value());
}

TEST(RoundTrip, RecordsReadAndWriteOnTheirOwn) {
  const Price price{"gems", 3};
  engine::WriteContext writer;
  const Json written = engine::WriteRecord(price, writer);
  EXPECT_EQ(written.dump(), R"({"currency":"gems","amount":3})");

  engine::ReadContext context("shop.json");
  Price read;
  // An unknown member is reported but does not make the read fail, and the known member beside it
  // is still applied.
  EXPECT_TRUE(engine::ReadRecord(read, ParseOrFail(R"({"amount": 8, "cost": 1})"), context));
  EXPECT_EQ(read.amount, 8);
  // The JSON does not name the currency, so it keeps the default of Price.
  EXPECT_EQ(read.currency, "coins");
  ASSERT_EQ(context.errors().size(), 1u);
  EXPECT_EQ(context.errors()[0], "shop.json: /cost: Price has no field 'cost'");
}

}  // namespace
}  // namespace fixture
