// The numeric formats designers write: standard, custom and composite, and what a faulty one does.
#include "game/framework/numeric_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/support/engine/log_capture.h"

namespace flockguard::test {
namespace {

// Checks by tables how NumericFormat turns values into text: Number formats one value by a letter
// with an optional precision, by a pattern of digit places, or by an empty format, and Composite
// fills numbered items in a text from its arguments. Doubles, floats and 64-bit integers are
// tested apart because their precision differs: the general format shows 15 digits of a double and
// seven of a float, while an integer can keep all its digits. A format that cannot be read still
// yields a text, with one warning per format.
struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

class DoubleFormats : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleFormats, ShowTheValueAsWritten) {
  const DoubleCase& c = GetParam();
  EXPECT_EQ(NumericFormat::Number(c.value, c.format), c.expected)
      << c.value << " with \"" << c.format << "\"";
}

// F rounds the exact binary value, so 1.005 with "F2" gives 1.00, while the custom table expects
// 1.01 from "0.00". P multiplies by 100 before it rounds: 0.456 becomes 45.6 and shows as 46 %.
// Without a precision F, N and P write two decimals and E writes six. E pads its exponent to three
// digits and the general format to two, as in 1.23E+003 and 1.23E+05.
INSTANTIATE_TEST_SUITE_P(
    Standard, DoubleFormats,
    testing::Values(
        // A half goes away from zero, where round-half-even would give 0, 2, 2, -0.
        DoubleCase{0.5, "F0", "1"}, DoubleCase{1.5, "F0", "2"}, DoubleCase{2.5, "F0", "3"},
        DoubleCase{-0.5, "F0", "-1"}, DoubleCase{-2.5, "F0", "-3"}, DoubleCase{22.5, "F0", "23"},
        DoubleCase{0.125, "F2", "0.13"}, DoubleCase{2.4999, "F0", "2"},
        // 1.005 is 1.00499999999999989... in binary: below the half.
        DoubleCase{1.005, "F2", "1.00"}, DoubleCase{9.995, "F2", "9.99"},
        DoubleCase{99.5, "F0", "100"}, DoubleCase{0.999, "F2", "1.00"},
        DoubleCase{3.0, "F", "3.00"}, DoubleCase{-1234.5678, "F1", "-1234.6"},
        // A value that rounds to zero shows no minus sign.
        DoubleCase{-0.4, "F0", "0"}, DoubleCase{-0.001, "F2", "0.00"},
        DoubleCase{1234567.891, "N0", "1,234,568"}, DoubleCase{-1234.5, "N", "-1,234.50"},
        DoubleCase{999.5, "N0", "1,000"}, DoubleCase{0.5, "N1", "0.5"},
        DoubleCase{0.456, "P0", "46 %"}, DoubleCase{0.5, "P", "50.00 %"},
        DoubleCase{1234.5678, "E2", "1.23E+003"}, DoubleCase{-0.00012, "e1", "-1.2e-004"},
        DoubleCase{0.0, "E", "0.000000E+000"},
        // The general format: 15 significant digits, scientific far from 1; "R" all it takes.
        DoubleCase{0.1, "", "0.1"}, DoubleCase{0.1 + 0.2, "", "0.3"},
        DoubleCase{0.1 + 0.2, "R", "0.30000000000000004"},
        DoubleCase{2.0 / 3, "G", "0.666666666666667"}, DoubleCase{50.0, "G", "50"},
        DoubleCase{-2.5, "R", "-2.5"}, DoubleCase{1e15, "", "1E+15"},
        DoubleCase{0.00001, "", "1E-05"}, DoubleCase{0.0001, "", "0.0001"},
        DoubleCase{123.456, "G4", "123.5"}, DoubleCase{123456.0, "G3", "1.23E+05"},
        DoubleCase{0.0, "G", "0"}));

// A 0 place is filled even without a digit and a # place is not: 42 with "000000" is 000042, but 0
// with "#" is empty. Surplus whole digits are kept, so 1234567 fits six places. A comma between
// places groups by thousands, while one after the last place divides by 1000: "#,##0," turns
// 1234567 into 1234.567 and shows 1,235. Quotes and backslashes mark literal text. An empty
// negative section falls back to the first one and keeps the sign, so "0;;zero" shows -5.
INSTANTIATE_TEST_SUITE_P(
    Custom, DoubleFormats,
    testing::Values(
        DoubleCase{42.0, "000000", "000042"}, DoubleCase{-42.0, "000000", "-000042"},
        DoubleCase{1234567.0, "000000", "1234567"}, DoubleCase{2.5, "0", "3"},
        DoubleCase{-2.5, "0", "-3"}, DoubleCase{0.5, "0.#", "0.5"}, DoubleCase{1.0, "0.#", "1"},
        DoubleCase{0.04, "0.#", "0"}, DoubleCase{0.05, "0.#", "0.1"}, DoubleCase{0.5, "#.##", ".5"},
        DoubleCase{0.0, "#", ""}, DoubleCase{7.0, "#", "7"}, DoubleCase{1.5, "00.00", "01.50"},
        DoubleCase{1.5, "0.0#", "1.5"}, DoubleCase{1234567.0, "#,##0", "1,234,567"},
        DoubleCase{12.0, "#,##0", "12"}, DoubleCase{1234567.0, "#,##0,", "1,235"},
        DoubleCase{0.25, "0%", "25%"}, DoubleCase{5.0, "x0 'coins'", "x5 coins"},
        DoubleCase{5.0, "\\#0", "#5"}, DoubleCase{1234567890.0, "(###) ###-####", "(123) 456-7890"},
        // Sections: positive; negative (without the sign); zero, also for what rounds to zero.
        DoubleCase{-5.0, "0;(0)", "(5)"}, DoubleCase{5.0, "0;(0);zero", "5"},
        DoubleCase{0.0, "0;(0);zero", "zero"}, DoubleCase{0.2, "0;(0);zero", "zero"},
        DoubleCase{-5.0, "0;;zero", "-5"},
        // Rounded to 15 significant digits first: 1.005 becomes 1.00500000000000.
        DoubleCase{1.005, "0.00", "1.01"}));

TEST(NumericFormats, FloatsShowSevenDigitsAndAllTheyTakeWhenAsked) {
  // 0.7f is 0.69999998807907...; 0.6f * 100 is 60.0000038...
  EXPECT_EQ(NumericFormat::Number(0.7f), "0.7");
  EXPECT_EQ(NumericFormat::Number(0.6f * 100), "60");
  // "R" writes as many digits as it takes to read the same float back, so the small excess over 60
  // that seven digits hide appears here.
  EXPECT_EQ(NumericFormat::Number(0.6f * 100, "R"), "60.000004");
  // 0.225f lies just below 0.225, but the product rounds to the float 22.5, a half, which goes
  // away from zero to 23.
  EXPECT_EQ(NumericFormat::Number(0.225f * 100, "F0"), "23");
  // Eight whole digits are more than the seven shown, so the general format turns scientific and
  // rounds 1.2345678 to 1.234568.
  EXPECT_EQ(NumericFormat::Number(12345678.f), "1.234568E+07");
  EXPECT_EQ(NumericFormat::Number(0.7f, "0.######"), "0.7");
}

struct IntegerCase {
  std::int64_t value;
  const char* format;
  const char* expected;
};

class IntegerFormats : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerFormats, ShowTheValueAsWritten) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(NumericFormat::Number(c.value, c.format), c.expected)
      << c.value << " with \"" << c.format << "\"";
}

// D pads the digits and does not count the sign: -42 with "D4" is -0042. The two limits guard the
// ends of the range. The smallest value has no positive counterpart in 64 bits, so simply negating
// it would overflow, and the largest has 19 digits, more than a double can hold, so "N0" must work
// on the integer itself.
INSTANTIATE_TEST_SUITE_P(
    All, IntegerFormats,
    testing::Values(
        IntegerCase{42, "", "42"}, IntegerCase{-42, "", "-42"}, IntegerCase{42, "D", "42"},
        IntegerCase{42, "D6", "000042"}, IntegerCase{-42, "D4", "-0042"}, IntegerCase{0, "D", "0"},
        IntegerCase{1234567, "N0", "1,234,567"}, IntegerCase{-1000, "N0", "-1,000"},
        IntegerCase{25, "F2", "25.00"}, IntegerCase{0, "000000", "000000"},
        IntegerCase{42, "000000", "000042"}, IntegerCase{0, "#", ""},
        IntegerCase{std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        IntegerCase{std::numeric_limits<std::int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
        IntegerCase{123456, "G3", "1.23E+05"}));

struct CompositeCase {
  const char* format;
  const char* expected;
};

class CompositeFormats : public testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeFormats, FillTheItemsFromTheArguments) {
  const CompositeCase& c = GetParam();
  // The arguments are the same for every row: item 0 is a whole number, item 1 a float and item 2
  // a text. A numeric format on the text has no effect, so "{2:F2}" shows coins.
  EXPECT_EQ(NumericFormat::Composite(c.format, 25, 0.5f, "coins"), c.expected) << c.format;
}

// The number after a comma is a minimum width, aligned right when positive and left when negative:
// "{0,4}" puts two spaces before 25. A doubled brace stands for one brace, so "{{{0}}}" reads as a
// brace, item 0 and a brace, giving {25}.
INSTANTIATE_TEST_SUITE_P(
    All, CompositeFormats,
    testing::Values(CompositeCase{"x{0}", "x25"}, CompositeCase{"{0}/{1}", "25/0.5"},
                    CompositeCase{"{0}{2}", "25coins"}, CompositeCase{"{1:P0}", "50 %"},
                    CompositeCase{"{0:D4}", "0025"}, CompositeCase{"[{0,4}]", "[  25]"},
                    CompositeCase{"[{0,-4}]", "[25  ]"}, CompositeCase{"{{{0}}}", "{25}"},
                    CompositeCase{"{2:F2}", "coins"}, CompositeCase{"no items", "no items"},
                    CompositeCase{"", ""}));

TEST(CompositeFormats, AMissingArgumentStaysAsWrittenAndIsReported) {
  engine::LogCapture log;
  EXPECT_EQ(NumericFormat::Composite("{0} of {1}", 3), "3 of {1}");
  EXPECT_EQ(NumericFormat::Composite("{0}:{1}"), "{0}:{1}");
  // The message includes how many arguments were given, which tells this warning of the first call
  // from those of the second.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"{1}\" has no argument (1 given)"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"{0}\" has no argument (0 given)"), 1);
}

struct FaultCase {
  const char* format;
  const char* expected;
  // Text to look for in the warning.
  const char* fault;
};

class FaultyFormats : public testing::TestWithParam<FaultCase> {};

// Each format is faulty in one way, and each text is used by this test alone: faults are reported
// once per format. The message names the format that cannot be read: the item's own one, or the
// composite one.
TEST_P(FaultyFormats, ShowASaneTextAndSayWhatIsWrong) {
  const FaultCase& c = GetParam();
  engine::LogCapture log;
  EXPECT_EQ(NumericFormat::Composite(c.format, 2.5, 7), c.expected);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.fault), 1) << c.format;
  // The same call again must give the same text without another warning. The count below takes in
  // warnings of any wording, so it also catches a second message from the first call.
  EXPECT_EQ(NumericFormat::Composite(c.format, 2.5, 7), c.expected);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "reported once";
}

// When the format of an item cannot be read, the value appears in its general form, so "{0:Z2}"
// shows 2.5. When the composite text itself is faulty, the faulty piece stays as written and sound
// items are still filled: "x}{0}" gives x}2.5. Positions in the messages count from 0, so the
// brace in "x{0" is at 1.
INSTANTIATE_TEST_SUITE_P(
    All, FaultyFormats,
    testing::Values(FaultCase{"{0:Z2}", "2.5", "\"Z2\": 'Z' is no format letter"},
                    FaultCase{"{0:D3}", "2.5", "\"D3\": \"D\" takes whole numbers only"},
                    FaultCase{"{1:F100}", "7", "\"F100\": the precision is above 99"},
                    FaultCase{"{0:0.0E+0}", "2.5",
                              "\"0.0E+0\": the exponent at 3 asks for a scientific"},
                    FaultCase{"{0:0 'coins}", "2.5", "\"0 'coins\": the quote at 2 is not closed"},
                    FaultCase{"x{0", "x{0", "\"x{0\": the '{' at 1 is not closed"},
                    FaultCase{"x}{0}", "x}2.5", "\"x}{0}\": the '}' at 1 closes no item"},
                    FaultCase{"{a}{0}", "{a}2.5", "\"{a}{0}\": \"{a}\" is no item"},
                    FaultCase{"{0,9999}", "{0,9999}", "\"{0,9999}\": \"{0,9999}\" is no item"}));

TEST(NumericFormats, NonFiniteValuesHaveNames) {
  // These values have no digits to round or place, so the name is shown whatever the format asks
  // for.
  EXPECT_EQ(NumericFormat::Number(std::numeric_limits<double>::quiet_NaN(), "F0"), "NaN");
  EXPECT_EQ(NumericFormat::Number(-std::numeric_limits<float>::infinity(), "0.#"), "-Infinity");
}

}  // namespace
}  // namespace flockguard::test
