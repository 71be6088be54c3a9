/*
 * Checks how references between objects and links to assets travel through JSON. Reading a
 * reference only queues it in the ReadContext, and ResolveReferences later looks up the ids in an
 * IdTable, checks the types and fills in the targets. Nulls and assets take effect during the read
 * itself. Problems do not stop a read: they collect as text in the context's errors, which the
 * tests compare word for word.
 */
#include <gtest/gtest.h>

#include "engine/reflect/object_fields.h"
#include "fixture_types.h"
#include "test_support.h"

namespace fixture {
namespace {

using engine::Json;

TEST(References, ResolveForwardOnceEveryObjectExists) {
  engine::ReadContext context("flock.json");
  IdTable ids;
  Spawner first;
  ids.Add("first", first);
  // "second" does not exist yet when the reference to it is read.
  engine::ReadFields(first, ParseOrFail(R"({
    "leader": {"$ref": "second"},
    "followers": [{"$ref": "sheep"}, null, {"$ref": "second"}]
  })"),
                     context);
  // The leader and two of the followers wait here; the null follower has nothing to look up and is
  // not counted.
  EXPECT_EQ(context.pendingReferences(), 3u);
  EXPECT_EQ(first.leader.target, nullptr);

  Spawner second;
  Creature sheep;
  ids.Add("second", second);
  ids.Add("sheep", sheep);
  // Both ids must be in the table by now, because this call does the lookups and empties the
  // queue.
  context.ResolveReferences(ids);

  EXPECT_TRUE(context.errors().empty()) << testing::PrintToString(context.errors());
  EXPECT_EQ(context.pendingReferences(), 0u);
  EXPECT_EQ(first.leader.target, &second);
  ASSERT_EQ(first.followers.size(), 3u);
  EXPECT_EQ(first.followers[0].target, &sheep);
  EXPECT_EQ(first.followers[1].target, nullptr);
  EXPECT_EQ(first.followers[2].target, &second);
}

TEST(References, AreTypeCheckedAndUnknownIdsReported) {
  engine::ReadContext context("flock.json");
  IdTable ids;
  Creature sheep;
  ids.Add("sheep", sheep);
  Spawner spawner;
  Spawner previousLeader;
  // A target that is already set makes it visible whether a failed resolve overwrites it.
  spawner.leader.target = &previousLeader;
  {
    // The scope puts "spawner" in front of the paths. It has closed by the time the references
    // resolve, yet the errors below still show /spawner/..., so the path has to be kept with each
    // queued reference.
    engine::ReadScope scope(context, "spawner");
    engine::ReadFields(spawner, ParseOrFail(R"({
      "leader": {"$ref": "sheep"},
      "followers": [{"$ref": "wolf"}]
    })"),
                       context);
  }
  context.ResolveReferences(ids);

  const std::vector<std::string> expected = {
      "flock.json: /spawner/leader: expected a reference to Spawner, 'sheep' is a Creature",
      "flock.json: /spawner/followers/0: unknown id 'wolf'"};
  EXPECT_EQ(context.errors(), expected);
  // A reference of the wrong type leaves the old target alone. The follower was newly made by the
  // read, so it has no old target and stays null.
  EXPECT_EQ(spawner.leader.target, &previousLeader);
  EXPECT_EQ(spawner.followers[0].target, nullptr);
}

TEST(References, NullClearsAtOnce) {
  engine::ReadContext context("flock.json");
  Spawner boss;
  Spawner spawner;
  spawner.leader.target = &boss;
  engine::ReadFields(spawner, ParseOrFail(R"({"leader": null})"), context);
  // Nothing is queued for a null, so the target is cleared without a call to ResolveReferences.
  EXPECT_EQ(spawner.leader.target, nullptr);
  EXPECT_EQ(context.pendingReferences(), 0u);
}

TEST(References, AWriterWithoutIdsReportsInsteadOfSavingADanglingReference) {
  Spawner boss;
  Spawner spawner;
  spawner.leader.target = &boss;
  // A plain WriteContext, unlike IdWriter, has no table to turn a target into an id.
  engine::WriteContext writer;
  const Json written = engine::WriteFields(spawner, writer);
  EXPECT_TRUE(written["leader"].is_null());
  ASSERT_EQ(writer.errors().size(), 1u);
  EXPECT_EQ(writer.errors()[0],
            "/leader: cannot write a reference to a Spawner: this writer knows no object ids");
}

TEST(Assets, AreLoadedThroughTheResolverAndTypeChecked) {
  AssetShelf shelf;
  shelf.Add("sfx/baa.wav", std::make_shared<Sound>());
  shelf.Add("music/theme.ogg", std::make_shared<Music>());
  engine::ReadContext context("flock.json");
  context.SetAssetResolver(&shelf);

  Spawner spawner;
  engine::ReadFields(spawner, ParseOrFail(R"({"sound": {"$asset": "sfx/baa.wav"}})"), context);
  ASSERT_NE(spawner.sound, nullptr);
  EXPECT_EQ(spawner.sound->path(), "sfx/baa.wav");

  // Three reads that must fail in different ways: an asset of the wrong type, a path the shelf
  // lacks, and a bare string. Each adds one error and keeps the sound loaded before.
  engine::ReadFields(spawner, ParseOrFail(R"({"sound": {"$asset": "music/theme.ogg"}})"), context);
  engine::ReadFields(spawner, ParseOrFail(R"({"sound": {"$asset": "sfx/moo.wav"}})"), context);
  engine::ReadFields(spawner, ParseOrFail(R"({"sound": "sfx/baa.wav"})"), context);
  const std::vector<std::string> expected = {
      "flock.json: /sound: expected a Sound asset, 'music/theme.ogg' is a Music",
      "flock.json: /sound: could not load Sound asset 'sfx/moo.wav'",
      "flock.json: /sound: expected an asset {\"$asset\": \"<path>\"} or null, found the string "
      "\"sfx/baa.wav\""};
  EXPECT_EQ(context.errors(), expected);
  EXPECT_EQ(spawner.sound->path(), "sfx/baa.wav");
  // The loads are baa, theme and moo. The theme counts because its type is checked after loading,
  // while the bare string is refused before the resolver is asked.
  EXPECT_EQ(shelf.loads, 3);

  engine::WriteContext writer;
  EXPECT_EQ(engine::WriteFields(spawner, writer)["sound"].dump(), R"({"$asset":"sfx/baa.wav"})");
}

}  // namespace
}  // namespace fixture
