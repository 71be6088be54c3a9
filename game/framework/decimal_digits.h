#pragma once

#include <cstdint>
#include <string>

namespace flockguard {

// A finite number as decimal digits: the value is 0.d1d2d3... × 10^exponent. No leading or
// trailing zeros are kept, so zero has no digits. The numeric formats round and lay out numbers
// in this form, where a half is a half exactly.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  static DecimalDigits Of(std::int64_t value);
  // Every digit of the binary value, so that rounding sees its true neighbourhood.
  static DecimalDigits Exact(double value);
  // The fewest digits that read back as the same value.
  static DecimalDigits Shortest(double value);
  static DecimalDigits Shortest(float value);

  bool IsZero() const { return digits.empty(); }
  // Digits before the decimal point, or 0 when there are none.
  int IntegerDigitCount() const { return exponent > 0 ? exponent : 0; }

  // Both round a half away from zero.
  void RoundToDecimals(int decimals);
  void RoundToSignificant(int significant);

  // The digits before the decimal point ("" below 1) and `decimals` digits after it.
  std::string IntegerPart() const;
  std::string FractionPart(int decimals) const;

 private:
  void KeepDigits(int count);
};

}  // namespace flockguard
