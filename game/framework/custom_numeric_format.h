#pragma once

#include <string>
#include <string_view>

#include "game/framework/decimal_digits.h"

namespace flockguard {

// A custom numeric format ("000000", "0.#", "#,##0;(#,##0);zero") laid over a number's digits.
// NumericFormat chooses it for every format that is not a letter with a precision.
class CustomNumericFormat {
 public:
  // The number shown by `format`; false with `fault` saying what cannot be read.
  static bool Apply(std::string_view format, DecimalDigits number, std::string& text,
                    std::string& fault);
};

}  // namespace flockguard
