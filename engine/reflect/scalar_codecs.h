/*
 * Turns single JSON values into C++ bools, integers, floats, doubles and strings and back, with
 * one FieldCodec specialization for each kind. A codec gives a type name, a Read that returns
 * false when the value is refused, and a Write that builds the JSON. Integers are read through
 * shared 64-bit helpers that get the limits of the target type, so the narrowing cast happens only
 * after the range check has passed.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/reflect/field_codec.h"

namespace engine {

namespace detail {
// Range-checked read of any integer type; `typeName` names it in messages.
bool ReadSignedInteger(const Json& json, std::int64_t min, std::int64_t max,
                       std::string_view typeName, std::int64_t& out, ReadContext& context);
bool ReadUnsignedInteger(const Json& json, std::uint64_t max, std::string_view typeName,
                         std::uint64_t& out, ReadContext& context);
bool ReadNumber(const Json& json, double& out, ReadContext& context);
// The shortest decimal that reads back as the same float, so saves show 0.1 and not 0.100000001.
Json FloatToJson(float value);

// The width is left out for types as wide as int. Where int has 32 bits, std::int32_t gives "int",
// std::uint32_t gives "uint", std::int16_t gives "int16" and std::uint64_t gives "uint64".
template <typename T>
std::string IntegerTypeName() {
  const std::string bits = sizeof(T) == sizeof(int) ? "" : std::to_string(8 * sizeof(T));
  return (std::is_signed_v<T> ? "int" : "uint") + bits;
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static std::string TypeName() { return "bool"; }
  static bool Read(const Json& json, bool& value, ReadContext& context);
  static Json Write(const bool& value, WriteContext&) { return value; }
};

// C++ counts bool as an integral type, so the constraint leaves it to its own codec above.
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
  static std::string TypeName() { return detail::IntegerTypeName<T>(); }

  static bool Read(const Json& json, T& value, ReadContext& context) {
    if constexpr (std::is_signed_v<T>) {
      // Reading into a local keeps `value` as it was when the read is refused.
      std::int64_t read = 0;
      if (!detail::ReadSignedInteger(json, std::numeric_limits<T>::min(),
                                     std::numeric_limits<T>::max(), TypeName(), read, context)) {
        return false;
      }
      value = static_cast<T>(read);
    } else {
      // Unsigned types need their own path because the upper half of std::uint64_t does not fit in
      // std::int64_t. The lower limit is zero, so only the maximum is passed.
      std::uint64_t read = 0;
      if (!detail::ReadUnsignedInteger(json, std::numeric_limits<T>::max(), TypeName(), read,
                                       context)) {
        return false;
      }
      value = static_cast<T>(read);
    }
    return true;
  }

  static Json Write(const T& value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<float> {
  static std::string TypeName() { return "float"; }
  static bool Read(const Json& json, float& value, ReadContext& context);
  static Json Write(const float& value, WriteContext&) { return detail::FloatToJson(value); }
};

template <>
struct FieldCodec<double> {
  static std::string TypeName() { return "double"; }
  static bool Read(const Json& json, double& value, ReadContext& context) {
    return detail::ReadNumber(json, value, context);
  }
  static Json Write(const double& value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<std::string> {
  static std::string TypeName() { return "string"; }
  static bool Read(const Json& json, std::string& value, ReadContext& context);
  static Json Write(const std::string& value, WriteContext&) { return value; }
};

}  // namespace engine
