/*
 * Pins what ParseJson promises: a failed parse tests false and its error starts with the source
 * name, line and column, while a good one holds the document. The table compares only the start of
 * each message, so the parser's own wording may follow it freely. Further tests cover the nesting
 * limit from the accepted side and the order of members.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/json.h"

namespace engine {
namespace {

struct MalformedText {
  const char* name;
  std::string text;
  std::string expectedStart;
};

// GoogleTest finds this overload by the argument's type and shows the case's name instead of the
// struct's raw bytes.
void PrintTo(const MalformedText& text, std::ostream* out) {
  *out << text.name;
}

class ParseJsonErrors : public testing::TestWithParam<MalformedText> {};

TEST_P(ParseJsonErrors, NameSourceLineAndColumn) {
  const JsonParseResult parsed = ParseJson(GetParam().text, "level.json");
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.error.substr(0, GetParam().expectedStart.size()), GetParam().expectedStart)
      << parsed.error;
  // The JSON library puts a "[json.exception...]" tag into its messages; it must not reach the
  // reader.
  EXPECT_EQ(parsed.error.find("json.exception"), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseJsonErrors,
    testing::Values(MalformedText{"MissingValue", "{\n  \"a\": 1,\n  \"b\": ]\n}",
                                  "level.json: line 3, column 8: "},
                    MalformedText{"UnclosedObject", "{\"a\": 1", "level.json: line 1, column 8: "},
                    MalformedText{"BadLiteral", "[1, 2,\n\n  tru]",
                                  "level.json: line 3, column 6: "},
                    MalformedText{"Empty", "", "level.json: line 1, column 1: "},
                    MalformedText{"NumberTooLargeForADouble", "{\"a\": [1,\n   -1e400]}",
                                  "level.json: line 2, column 4: number overflow parsing '-1e400'"},
                    MalformedText{"TooDeepArrays", std::string(65, '['),
                                  "level.json: line 1, column 65: nesting deeper than 64 levels"},
                    MalformedText{"TooDeepObjects", "{\"a\":\n" + std::string(70, '{'),
                                  "level.json: line 2, column 64: nesting deeper than 64 levels"}));

TEST(ParseJson, AcceptsNestingUpToTheLimit) {
  // Exactly 64 levels, one fewer than TooDeepArrays.
  const std::string deepest = std::string(64, '[') + std::string(64, ']');
  EXPECT_TRUE(ParseJson(deepest, "deep.json"));
}

TEST(ParseJson, BracketsInsideStringsDoNotCountAsNesting) {
  // The 100 brackets would pass the limit if they counted. The escaped quote after them must not
  // end the string either, or the three braces would be taken for objects.
  const std::string text = "{\"brackets\": \"" + std::string(100, '[') + "\\\"{{{\"}";
  const JsonParseResult parsed = ParseJson(text, "strings.json");
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ((*parsed.value)["brackets"].get<std::string>(), std::string(100, '[') + "\"{{{");
}

TEST(ParseJson, KeepsMemberOrder) {
  const JsonParseResult parsed = ParseJson(R"({"z": 1, "a": 2, "m": 3})", "order.json");
  ASSERT_TRUE(parsed);
  // A JSON type that sorts its keys would print a, m, z.
  EXPECT_EQ(parsed.value->dump(), R"({"z":1,"a":2,"m":3})");
}

}  // namespace
}  // namespace engine
