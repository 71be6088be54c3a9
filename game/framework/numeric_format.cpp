/*
 * Formats numbers and composite texts by working on a value's decimal digits, so that every
 * rounding is made on those digits. The `Number` overloads turn a value into an `Operand`, and
 * `FormatOperand` picks a standard letter or hands the format to CustomNumericFormat. `Fixed`,
 * `Scientific` and `General` lay the digits out and put the sign in front. `Composite` copies
 * literal text and sends the numeric arguments of its items back through `Number`. A format that
 * cannot be read does not stop the caller: it is logged through `Report` and a fallback text is
 * returned.
 */
#include "game/framework/numeric_format.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/log/log.h"
#include "game/framework/custom_numeric_format.h"
#include "game/framework/decimal_digits.h"

namespace flockguard {
namespace {

constexpr int kMaxPrecision = 99;
// Wider items are typing slips, not layouts.
constexpr int kMaxWidth = 999;

// A number to format, in the forms the formats need.
struct Operand {
  DecimalDigits exact;
  DecimalDigits shortest;
  bool integer = false;
  // The significant digits that the general format shows and that a custom format rounds to
  // first; 0: all. Also the exponent from which the general format goes scientific.
  int digits = 0;
};

// Each faulty format once: a counter showing a value every frame would fill the log.
void Report(std::string_view kind, std::string_view format, std::string_view fault,
            std::string_view fallback) {
  // The key leaves the fault out, so a composite format that later fails for another reason, such
  // as fewer arguments, is not logged again.
  static std::unordered_set<std::string> reported;
  if (!reported.insert(fmt::format("{}\n{}", kind, format)).second) return;
  engine::Log::Warning("{} \"{}\": {}; {}", kind, format, fault, fallback);
}

void ReportNumber(std::string_view format, std::string_view fault) {
  Report("Numeric format", format, fault, "the value is shown in the general format");
}

// `number` must be the rounded one: -0.004 at two decimals is zero by then and gives "0.00"
// without a minus.
std::string WithSign(const DecimalDigits& number, std::string text) {
  if (number.negative && !number.IsZero()) text.insert(text.begin(), '-');
  return text;
}

// A comma goes in wherever a multiple of three digits is still to come: "1234567" has six left
// after its first digit and three after its fourth, which gives "1,234,567".
std::string Grouped(const std::string& digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    text += digits[i];
    const std::size_t after = digits.size() - 1 - i;
    if (after > 0 && after % 3 == 0) text += ',';
  }
  return text;
}

// `number` is a copy because rounding changes it. The integer part is read after the rounding, so
// that a carry reaches it: 9.996 at two decimals becomes "10.00".
std::string Fixed(DecimalDigits number, int decimals, bool groups) {
  number.RoundToDecimals(decimals);
  std::string integer = number.IntegerPart();
  if (integer.empty()) integer = "0";
  std::string text = groups ? Grouped(integer) : integer;
  if (decimals > 0) text += "." + number.FractionPart(decimals);
  return WithSign(number, text);
}

std::string ExponentText(char letter, int exponent, int minimumDigits) {
  return fmt::format("{}{}{:0{}}", letter, exponent < 0 ? '-' : '+', std::abs(exponent),
                     minimumDigits);
}

std::string Scientific(const DecimalDigits& number, int significant, char letter,
                       int exponentDigits) {
  std::string digits = number.digits;
  // Zeros fill up to the wanted count: "15" at four digits gives "1.500". Surplus digits would be
  // cut here without rounding, so callers round first or pass the full count.
  digits.resize(std::max<std::size_t>(significant, 1), '0');
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  // The decimal point belongs before the first of `digits`: 1234.5 is "12345" with exponent 4, and
  // is written with an exponent of 3.
  const int exponent = number.IsZero() ? 0 : number.exponent - 1;
  return WithSign(number, text + ExponentText(letter, exponent, exponentDigits));
}

// `roundTrip`: the shortest digits that read back as the value, instead of rounding to the
// precision or the type's own digits.
std::string General(const Operand& operand, std::optional<int> precision, char letter,
                    bool roundTrip = false) {
  DecimalDigits number = roundTrip ? operand.shortest : operand.exact;
  const int significant = precision.value_or(operand.digits);
  if (!roundTrip && significant > 0) number.RoundToSignificant(significant);
  // Without a digit limit, as for an integer with no precision, a large value never turns
  // scientific. With one it can: 123456 at three digits keeps "123", its exponent 5 reaches the
  // limit, and the text is "1.23E+05".
  const int scientificFrom = significant > 0 ? significant : std::numeric_limits<int>::max();
  if (number.IsZero()) return "0";
  const int exponent = number.exponent - 1;
  // The lower bound is fixed: 0.0001 stays as it is, 0.00001 becomes "1E-05".
  if (exponent >= scientificFrom || exponent <= -5) {
    return Scientific(number, static_cast<int>(number.digits.size()), letter, 2);
  }
  // Just enough decimals for the digits that are left, so `Fixed` rounds nothing more: "12345"
  // with exponent 4 needs one.
  const int decimals = std::max(0, static_cast<int>(number.digits.size()) - number.exponent);
  return Fixed(number, decimals, false);
}

std::string FormatOperand(const Operand& operand, std::string_view format) {
  if (format.empty()) return General(operand, std::nullopt, 'E');
  const char letter = format.front();
  const std::string_view digits = format.substr(1);
  // A letter followed by nothing but digits, or by nothing at all, is a standard format. "F2" is
  // one, while "0.#" and "F2x" go to the custom reader.
  const bool standard = std::isalpha(static_cast<unsigned char>(letter)) &&
                        digits.find_first_not_of("0123456789") == std::string_view::npos;
  if (!standard) {
    DecimalDigits number = operand.exact;
    if (operand.digits > 0) number.RoundToSignificant(operand.digits);
    std::string text;
    std::string fault;
    if (CustomNumericFormat::Apply(format, number, text, fault)) return text;
    ReportNumber(format, fault);
    return General(operand, std::nullopt, 'E');
  }

  std::optional<int> precision;
  if (!digits.empty()) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits too long for an int set `error`, so they are refused just as 100 is.
    if (error != std::errc() || value > kMaxPrecision) {
      ReportNumber(format, fmt::format("the precision is above {}", kMaxPrecision));
      return General(operand, std::nullopt, 'E');
    }
    precision = value;
  }
  const bool upper = std::isupper(static_cast<unsigned char>(letter)) != 0;
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'D': {
      if (!operand.integer) {
        ReportNumber(format, "\"D\" takes whole numbers only");
        return General(operand, std::nullopt, 'E');
      }
      std::string integer = operand.exact.IntegerPart();
      // A width of at least one lets zero, whose integer part may be empty, show as "0". The minus
      // is not counted: "D6" of -42 is "-000042".
      const auto width = static_cast<std::size_t>(std::max(precision.value_or(1), 1));
      if (integer.size() < width) integer.insert(0, width - integer.size(), '0');
      return WithSign(operand.exact, integer);
    }
    case 'F':
      return Fixed(operand.exact, precision.value_or(2), false);
    case 'N':
      return Fixed(operand.exact, precision.value_or(2), true);
    case 'P': {
      DecimalDigits number = operand.exact;
      // Moving the point multiplies by 100 without a floating-point error: 0.125 becomes 12.5 and
      // is shown as "12.50 %".
      if (!number.IsZero()) number.exponent += 2;
      return Fixed(number, precision.value_or(2), true) + " %";
    }
    case 'E': {
      DecimalDigits number = operand.exact;
      const int decimals = precision.value_or(6);
      // One digit stands before the point, hence one more than the decimals: "E2" of 1234.5 keeps
      // "123" and gives "1.23E+003".
      number.RoundToSignificant(decimals + 1);
      return Scientific(number, decimals + 1, upper ? 'E' : 'e', 3);
    }
    case 'G':
      // An absent precision does not compare above 0, so "G" and "G0" both use the type's own
      // digits.
      return General(operand, precision > 0 ? precision : std::nullopt, upper ? 'E' : 'e');
    case 'R':
      return General(operand, std::nullopt, upper ? 'E' : 'e', true);
    default:
      ReportNumber(format, fmt::format("'{}' is no format letter (D, E, F, G, N, P, R)", letter));
      return General(operand, std::nullopt, 'E');
  }
}

std::optional<std::string> NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

// One composite item, "{index[,width][:format]}", without its braces.
struct Item {
  std::size_t index = 0;
  int width = 0;  // negative: aligned left
  std::string_view format;
};

bool ParseItem(std::string_view text, Item& item) {
  // The colon is looked for before the comma, so that the commas of a format stay in it: "0:#,##0"
  // has index 0, no width and the format "#,##0".
  const auto colon = text.find(':');
  if (colon != std::string_view::npos) item.format = text.substr(colon + 1);
  std::string_view head = text.substr(0, colon);
  const auto comma = head.find(',');
  const std::string_view index = head.substr(0, comma);
  const auto [indexEnd, indexError] =
      std::from_chars(index.data(), index.data() + index.size(), item.index);
  // The number must fill its part completely, and from_chars skips no blanks, so "{ 0}" and "{1x}"
  // are refused.
  if (index.empty() || indexError != std::errc() || indexEnd != index.data() + index.size())
    return false;
  if (comma == std::string_view::npos) return true;
  const std::string_view width = head.substr(comma + 1);
  const auto [widthEnd, widthError] =
      std::from_chars(width.data(), width.data() + width.size(), item.width);
  return !width.empty() && widthError == std::errc() && widthEnd == width.data() + width.size() &&
         std::abs(item.width) <= kMaxWidth;
}

std::string FormatArgument(const NumericFormat::Argument& argument, std::string_view format) {
  return std::visit(
      [format](const auto& value) -> std::string {
        // Text ignores the item's format; only the width applies to it.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>) {
          return std::string(value);
        } else {
          return NumericFormat::Number(value, format);
        }
      },
      argument);
}

void Pad(std::string& text, int width) {
  const auto size = static_cast<int>(text.size());
  // `width` is a minimum, so longer text is not cut: "42" at 5 gets three blanks in front, at -5
  // three behind.
  if (std::abs(width) <= size) return;
  const std::string blanks(std::abs(width) - size, ' ');
  text = width > 0 ? blanks + text : text + blanks;
}

// `digits`: the significant digits that the type's custom formats and general format work with.
template <typename T>
std::string FormatFloating(T value, std::string_view format, int digits) {
  // NaN and the infinities have no digits to lay out, so they return here whatever the format
  // says.
  if (auto text = NonFinite(value)) return *text;
  Operand operand;
  operand.exact = DecimalDigits::Exact(value);
  operand.shortest = DecimalDigits::Shortest(value);
  operand.digits = digits;
  return FormatOperand(operand, format);
}

}  // namespace

std::string NumericFormat::Number(std::int64_t value, std::string_view format) {
  Operand operand;
  operand.exact = DecimalDigits::Of(value);
  // An integer's exact digits serve for both forms, and `digits` stays 0 so that none is rounded
  // away.
  operand.shortest = operand.exact;
  operand.integer = true;
  return FormatOperand(operand, format);
}

std::string NumericFormat::Number(double value, std::string_view format) {
  return FormatFloating(value, format, 15);
}

std::string NumericFormat::Number(float value, std::string_view format) {
  return FormatFloating(value, format, 7);
}

std::string NumericFormat::Composite(std::string_view format, std::span<const Argument> arguments) {
  std::string text;
  std::string fault;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    // Braces pair up from the left: in "{{{0}}}" the first two give "{", then comes the item, and
    // the last two give "}".
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    if (c == '}') {
      // Only the first fault is kept, since one warning covers the whole format.
      if (!doubled && fault.empty()) fault = fmt::format("the '}}' at {} closes no item", i);
      text += c;
      i += doubled ? 2 : 1;
      continue;
    }
    if (c != '{') {
      text += c;
      ++i;
      continue;
    }
    if (doubled) {
      text += c;
      i += 2;
      continue;
    }
    // The item ends at the first closing brace, so its format cannot contain one.
    const auto close = format.find('}', i);
    if (close == std::string_view::npos) {
      if (fault.empty()) fault = fmt::format("the '{{' at {} is not closed", i);
      text += format.substr(i);
      break;
    }
    const std::string_view written = format.substr(i, close + 1 - i);
    Item item;
    if (!ParseItem(written.substr(1, written.size() - 2), item)) {
      if (fault.empty())
        fault = fmt::format("\"{}\" is no item (\"{{index[,width][:format]}}\")", written);
      text += written;
    } else if (item.index >= arguments.size()) {
      if (fault.empty())
        fault = fmt::format("\"{}\" has no argument ({} given)", written, arguments.size());
      text += written;
    } else {
      std::string value = FormatArgument(arguments[item.index], item.format);
      Pad(value, item.width);
      text += value;
    }
    i = close + 1;
  }
  if (!fault.empty())
    Report("Composite format", format, fault, "what cannot be read stays as written");
  return text;
}

}  // namespace flockguard
