/*
 * Exercises FieldCodec directly, with no object around the value: a JSON text is parsed and read
 * into a variable, then compared or written back and compared as text. A refused Read returns
 * false, leaves an error in the context and must not touch the variable, so the tests give it a
 * recognisable value first. References take two steps, as Read only asks for the object and
 * ResolveReferences fills it in.
 */
#include <gtest/gtest.h>

#include "engine/reflect/argument_codec.h"
#include "engine/reflect/codecs.h"
#include "fixture_types.h"
#include "test_support.h"

namespace fixture {
namespace {

using engine::FieldCodec;
using engine::Json;

// The checks do not stop the test, so after a failed read the caller still gets a value to
// compare. The context ends with the call, so a reference could not be resolved later through this
// helper.
template <typename T>
T ReadOrFail(const char* text) {
  engine::ReadContext context("codec.json");
  T value{};
  EXPECT_TRUE(FieldCodec<T>::Read(ParseOrFail(text), value, context)) << text;
  EXPECT_TRUE(context.errors().empty()) << testing::PrintToString(context.errors());
  return value;
}

TEST(Codecs, ColoursAcceptHexAndThreeChannels) {
  // Hex 80 is 128, hence 128/255 and not exactly one half. Six digits leave alpha at 1.
  EXPECT_EQ(ReadOrFail<engine::Color>(R"("#FF8000")"),
            engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(ReadOrFail<engine::Color>(R"("#00ff0080")"),
            engine::Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f));
  EXPECT_EQ(ReadOrFail<engine::Color>("[0.5, 0.5, 0.5]"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));

  // In turn: a digit that is not hex, no leading #, seven digits, and two channels instead of
  // three.
  for (const char* bad : {R"("#GG0000")", R"("FF0000")", R"("#FF00000")", "[1, 2]"}) {
    engine::ReadContext context("codec.json");
    engine::Color color = engine::colors::red;
    EXPECT_FALSE(FieldCodec<engine::Color>::Read(ParseOrFail(bad), color, context)) << bad;
    EXPECT_EQ(color, engine::colors::red);
    EXPECT_EQ(context.errors().size(), 1u);
  }
}

TEST(Codecs, QuaternionsAreStoredXyzw) {
  const engine::Quaternion read = ReadOrFail<engine::Quaternion>("[0.1, 0.2, 0.3, 0.9]");
  EXPECT_EQ(read.x, 0.1f);
  EXPECT_EQ(read.w, 0.9f);
  engine::WriteContext writer;
  // The float 0.1 widened to a double would print as 0.10000000149011612, so this also pins that
  // short decimals are written back short.
  EXPECT_EQ(FieldCodec<engine::Quaternion>::Write(read, writer).dump(), "[0.1,0.2,0.3,0.9]");
}

TEST(Codecs, IntegersAreRangeCheckedAtTheEdgesOfTheirType) {
  EXPECT_EQ(ReadOrFail<std::int8_t>("-128"), -128);
  EXPECT_EQ(ReadOrFail<std::uint16_t>("65535"), 65535);
  EXPECT_EQ(ReadOrFail<std::uint64_t>("18446744073709551615"), 18446744073709551615ull);
  // A number with a fraction part of zero counts as an integer.
  EXPECT_EQ(ReadOrFail<int>("4.0"), 4);
  // -129 and 128 are each one past an end of int8. 1e3 is a whole number, but 1000 is above 127,
  // and the quoted 3 is a string.
  for (const char* bad : {"-129", "128", "1e3", "\"3\""}) {
    engine::ReadContext context("codec.json");
    std::int8_t value = 5;
    EXPECT_FALSE(FieldCodec<std::int8_t>::Read(ParseOrFail(bad), value, context)) << bad;
    EXPECT_EQ(value, 5);
  }
  engine::ReadContext context("codec.json");
  // 1e39 fits a double but is above the largest float, about 3.4e38.
  float tooBig = 1.0f;
  EXPECT_FALSE(FieldCodec<float>::Read(ParseOrFail("1e39"), tooBig, context));
}

TEST(Codecs, EnumsReadByNameOrDeclaredValueAndWriteByName) {
  EXPECT_EQ(ReadOrFail<Hazard>(R"("Crusher")"), Hazard::Crusher);
  // The enumerators count from 0, so 1 is Saw.
  EXPECT_EQ(ReadOrFail<Hazard>("1"), Hazard::Saw);
  engine::WriteContext writer;
  EXPECT_EQ(FieldCodec<Hazard>::Write(Hazard::Laser, writer), "Laser");
  EXPECT_EQ(engine::EnumName(Hazard::Saw), "Saw");
  EXPECT_EQ(engine::EnumFromName<Hazard>("Crusher"), Hazard::Crusher);
  EXPECT_FALSE(engine::EnumFromName<Hazard>("crusher").has_value());
}

TEST(Codecs, ArgumentsKeepTheirKind) {
  engine::WriteContext writer;
  // Reading and writing must give back the same text, so an integer may not return as a float or a
  // bool as a number.
  for (const char* text : {"null", "true", "3", "2.5", R"("baa")"}) {
    const engine::Argument argument = ReadOrFail<engine::Argument>(text);
    EXPECT_EQ(FieldCodec<engine::Argument>::Write(argument, writer).dump(), text);
  }
  EXPECT_EQ(engine::KindOf(ReadOrFail<engine::Argument>("3")), engine::ArgumentKind::Int);
  // The decimal point decides the kind here, although the int codec above takes 4.0 as 4.
  EXPECT_EQ(engine::KindOf(ReadOrFail<engine::Argument>("3.0")), engine::ArgumentKind::Float);

  IdTable ids;
  Creature sheep;
  ids.Add("sheep", sheep);
  engine::ReadContext context("callbacks.json");
  engine::Argument argument;
  EXPECT_TRUE(
      FieldCodec<engine::Argument>::Read(ParseOrFail(R"({"$ref": "sheep"})"), argument, context));
  // Read has already succeeded without the id table; the table is needed only now, to turn "sheep"
  // into the object.
  context.ResolveReferences(ids);
  ASSERT_EQ(engine::KindOf(argument), engine::ArgumentKind::Object);
  EXPECT_EQ(std::get<engine::Reflected*>(argument), &sheep);
}

TEST(Codecs, SharedRecordsNeedTheirTypeAndAreNeverPatched) {
  engine::ReadContext context("codec.json");
  // `shared` stays a second owner of the first reward, so the test can see whether reading changes
  // that object or replaces it.
  auto shared = std::make_shared<CoinReward>();
  std::shared_ptr<Reward> reward = shared;
  // Refused although the pointer already holds a CoinReward: the type must come from the JSON.
  EXPECT_FALSE(
      FieldCodec<std::shared_ptr<Reward>>::Read(ParseOrFail(R"({"coins": 2})"), reward, context));
  EXPECT_TRUE(FieldCodec<std::shared_ptr<Reward>>::Read(
      ParseOrFail(R"({"$type": "CoinReward", "coins": 2})"), reward, context));
  EXPECT_EQ(reward->Value(), 2);
  // The second read made a new object with 2 coins and left the old one at 0. The single error
  // below is from the first read.
  EXPECT_EQ(shared->coins, 0);
  EXPECT_EQ(context.errors().size(), 1u);
}

}  // namespace
}  // namespace fixture
