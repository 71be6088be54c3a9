/*
 * Converts JSON scalars to C++ values, reporting wrong kinds and out-of-range numbers to the
 * context. The integer readers work at 64 bits with limits passed in, so one function can serve
 * several widths. The codecs for bool, float and string assign `value` only on success, leaving
 * the old one in place after an error.
 */
#include "engine/reflect/scalar_codecs.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace detail {
namespace {

bool IsIntegral(double number) {
  // Infinity equals its own truncation, so it needs the separate test. 3.0 passes, 3.5 does not.
  return std::isfinite(number) && std::trunc(number) == number;
}

void ReportNotInteger(const Json& json, std::string_view typeName, ReadContext& context) {
  context.Error("expected an integer ({}), found {}", typeName, DescribeJson(json));
}

}  // namespace

bool ReadSignedInteger(const Json& json, std::int64_t min, std::int64_t max,
                       std::string_view typeName, std::int64_t& out, ReadContext& context) {
  bool inRange = false;
  // Must come first, because is_number_integer is also true for unsigned numbers.
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    // Compared as unsigned before the cast, since a number above the signed 64-bit maximum would
    // not fit in `out`.
    inRange = number <= static_cast<std::uint64_t>(max);
    out = inRange ? static_cast<std::int64_t>(number) : 0;
  } else if (json.is_number_integer()) {
    out = json.get<std::int64_t>();
    inRange = out >= min && out <= max;
  } else if (json.is_number_float() && IsIntegral(json.get<double>())) {
    const double number = json.get<double>();
    inRange = number >= static_cast<double>(min) && number <= static_cast<double>(max);
    out = inRange ? static_cast<std::int64_t>(number) : 0;
  } else {
    ReportNotInteger(json, typeName, context);
    return false;
  }
  if (!inRange) {
    context.Error("{} is out of range for {} ({} to {})", json.dump(), typeName, min, max);
  }
  return inRange;
}

bool ReadUnsignedInteger(const Json& json, std::uint64_t max, std::string_view typeName,
                         std::uint64_t& out, ReadContext& context) {
  bool inRange = false;
  if (json.is_number_unsigned()) {
    out = json.get<std::uint64_t>();
    inRange = out <= max;
  } else if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    // The sign is tested before the cast, which would turn -1 into 18446744073709551615.
    inRange = number >= 0 && static_cast<std::uint64_t>(number) <= max;
    out = inRange ? static_cast<std::uint64_t>(number) : 0;
  } else if (json.is_number_float() && IsIntegral(json.get<double>())) {
    const double number = json.get<double>();
    inRange = number >= 0.0 && number <= static_cast<double>(max);
    out = inRange ? static_cast<std::uint64_t>(number) : 0;
  } else {
    ReportNotInteger(json, typeName, context);
    return false;
  }
  if (!inRange) {
    context.Error("{} is out of range for {} (0 to {})", json.dump(), typeName, max);
  }
  return inRange;
}

// Takes integers as well as floats, so 2 and 2.0 read alike.
bool ReadNumber(const Json& json, double& out, ReadContext& context) {
  if (!json.is_number()) {
    context.Error("expected a number, found {}", DescribeJson(json));
    return false;
  }
  out = json.get<double>();
  return true;
}

// Widening 0.1f directly gives 0.10000000149011612. Going through the shortest text that
// identifies the float, "0.1", gives the double 0.1, which keeps the written JSON short.
Json FloatToJson(float value) {
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), value);
  // Keeps the plainly widened value if parsing stores nothing.
  double shortest = value;
  std::from_chars(std::begin(text), written.ptr, shortest);
  return shortest;
}

}  // namespace detail

bool FieldCodec<bool>::Read(const Json& json, bool& value, ReadContext& context) {
  if (!json.is_boolean()) {
    context.Error("expected true or false, found {}", DescribeJson(json));
    return false;
  }
  value = json.get<bool>();
  return true;
}

bool FieldCodec<float>::Read(const Json& json, float& value, ReadContext& context) {
  double number = 0.0;
  if (!detail::ReadNumber(json, number, context)) return false;
  // Checked while still a double: 1e39 exceeds the float maximum of about 3.4e38, and converting
  // it would be undefined.
  if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
    context.Error("{} is out of range for float", json.dump());
    return false;
  }
  value = static_cast<float>(number);
  return true;
}

bool FieldCodec<std::string>::Read(const Json& json, std::string& value, ReadContext& context) {
  if (!json.is_string()) {
    context.Error("expected a string, found {}", DescribeJson(json));
    return false;
  }
  value = json.get<std::string>();
  return true;
}

}  // namespace engine
