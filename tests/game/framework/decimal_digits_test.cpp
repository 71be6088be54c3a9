// The exact digits of a double, asked for no more than the value has, against all 767 a double
// can take.
#include "game/framework/decimal_digits.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

namespace flockguard::test {
namespace {

// Every significant digit of `value` with the exponent, from the longest expansion to_chars
// writes, trailing zeros dropped.
std::string AllDigits(double value) {
  // The longest text needs a sign, 767 digits, a point and an exponent of up to five characters
  // such as e-324, 774 in all, so 800 is enough.
  std::array<char, 800> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::scientific, 766)
                       .ptr;
  std::string text(buffer.data(), end);
  const auto e = text.find('e');
  std::string mantissa = text.substr(0, e);
  // Stripping zeros and the point together turns 1.000…e+03 into 1e+03. A zero value would lose
  // its whole mantissa, so it is checked with IsZero instead.
  mantissa.erase(mantissa.find_last_not_of("0.") + 1);
  return mantissa + text.substr(e);
}

// Puts the number into the form AllDigits returns, so the two can be compared as text.
std::string Written(const DecimalDigits& number) {
  std::string mantissa = (number.negative ? "-" : "") + number.digits.substr(0, 1);
  if (number.digits.size() > 1) mantissa += "." + number.digits.substr(1);
  // The digits stand behind the point: "1" with exponent 2 is 0.1 times 10 to the 2nd, or 10.
  // Scientific form has one digit before the point, so its exponent is one less.
  const int exponent = number.exponent - 1;
  return mantissa + fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

TEST(DecimalDigits, ExactDigitsAreAllTheDigitsOfTheValue) {
  // 0.225f is widened from float, so its digits are those of the float and differ from the double
  // 0.225.
  const double values[] = {0.1,
                           0.225f,
                           22.5,
                           1.005,
                           -9.995,
                           123456.789,
                           0.001,
                           1000.0,
                           1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           9.999999999999999e22,
                           1e23,
                           0.30000000000000004};
  for (const double value : values) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Written(DecimalDigits::Exact(value)), AllDigits(value));
  }
  EXPECT_TRUE(DecimalDigits::Exact(0.0).IsZero());
}

TEST(DecimalDigits, RoundingCarriesThroughNines) {
  const struct {
    double value;
    int decimals;
    const char* digits;
    int exponent;
  } cases[] = {
      {9.96, 1, "1", 2},     // 10.0
      {0.96, 0, "1", 1},     // 1
      {0.04, 0, "", 0},      // zero
      {0.05, 1, "1", 0},     // 0.1
      {199.5, 0, "2", 3},    // 200
      {0.0005, 3, "1", -2},  // 0.001: 0.0005 is a little above the half in binary
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
    // RoundToDecimals changes the number in place. When a carry runs out of the first digit, the
    // exponent grows: 9.96 has exponent 1 and becomes "1" with exponent 2.
    DecimalDigits number = DecimalDigits::Exact(c.value);
    number.RoundToDecimals(c.decimals);
    EXPECT_EQ(number.digits, c.digits);
    // Zero is recognised by its empty digits, so the exponent given in that row is not compared.
    if (!number.IsZero()) {
      EXPECT_EQ(number.exponent, c.exponent);
    }
  }
}

}  // namespace
}  // namespace flockguard::test
