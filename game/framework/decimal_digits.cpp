#include "game/framework/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <string_view>

namespace flockguard {
namespace {

// The longest exact decimal expansion of a double has 767 significant digits.
constexpr int kExactDoubleDigits = 767;

void StripZeros(DecimalDigits& number) {
  const auto last = number.digits.find_last_not_of('0');
  if (last == std::string::npos) {
    number.digits.clear();
    number.exponent = 0;
    return;
  }
  number.digits.erase(last + 1);
}

// Reads to_chars' scientific form, "-d.ddde+XX".
DecimalDigits FromScientific(std::string_view text) {
  DecimalDigits number;
  if (!text.empty() && text.front() == '-') {
    number.negative = true;
    text.remove_prefix(1);
  }
  const auto e = text.find('e');
  for (const char c : text.substr(0, e)) {
    if (c != '.') number.digits += c;
  }
  int exponent = 0;
  const std::string_view power = text.substr(e + 1);
  std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(),
                  exponent);
  number.exponent = exponent + 1;
  StripZeros(number);
  return number;
}

template <typename T, typename... Precision>
DecimalDigits ScientificDigits(T value, Precision... precision) {
  std::array<char, kExactDoubleDigits + 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, precision...);
  return FromScientific(std::string_view(buffer.data(), result.ptr - buffer.data()));
}

}  // namespace

DecimalDigits DecimalDigits::Of(std::int64_t value) {
  DecimalDigits number;
  number.negative = value < 0;
  // Through the unsigned magnitude, so that the lowest value has one too.
  auto magnitude = static_cast<std::uint64_t>(value);
  if (number.negative) magnitude = ~magnitude + 1;
  number.digits = std::to_string(magnitude);
  number.exponent = static_cast<int>(number.digits.size());
  StripZeros(number);
  return number;
}

DecimalDigits DecimalDigits::Exact(double value) {
  if (value == 0 || !std::isfinite(value)) return {};
  // As many digits as the value has, and no more: value = odd × 2^-k has k decimals, which a
  // typical view value keeps to a few dozen of the 767 a double can take.
  int binaryExponent = 0;
  const double fraction = std::frexp(std::fabs(value), &binaryExponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int lowestBit = binaryExponent - 53 + std::countr_zero(mantissa);
  const int decimals = lowestBit < 0 ? -lowestBit : 0;
  // One more than the integer digits, in case the logarithm falls just short of a power of ten.
  const int integerDigits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 2;
  const int significant = std::clamp(integerDigits + decimals, 1, kExactDoubleDigits);
  return ScientificDigits(value, significant);
}

DecimalDigits DecimalDigits::Shortest(double value) {
  return ScientificDigits(value);
}

DecimalDigits DecimalDigits::Shortest(float value) {
  return ScientificDigits(value);
}

void DecimalDigits::RoundToDecimals(int decimals) {
  KeepDigits(exponent + decimals);
}

void DecimalDigits::RoundToSignificant(int significant) {
  KeepDigits(significant);
}

void DecimalDigits::KeepDigits(int count) {
  if (count >= static_cast<int>(digits.size())) return;
  if (count < 0) {
    digits.clear();
    exponent = 0;
    return;
  }
  // The digits are exact, so a first dropped digit of 5 or more means a half or more.
  const bool up = digits[count] >= '5';
  digits.erase(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && digits[i] == '9')
      digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      ++exponent;
    }
  }
  StripZeros(*this);
}

std::string DecimalDigits::IntegerPart() const {
  const int count = IntegerDigitCount();
  std::string part = digits.substr(0, count);
  part.resize(count, '0');
  return part;
}

std::string DecimalDigits::FractionPart(int decimals) const {
  std::string part(decimals, '0');
  for (int i = 0; i < decimals; ++i) {
    const int index = exponent + i;
    if (index >= 0 && index < static_cast<int>(digits.size())) part[i] = digits[index];
  }
  return part;
}

}  // namespace flockguard
