#pragma once

#include <string>

#include "engine/reflect/enum_table.h"
#include "engine/reflect/field_codec.h"

namespace engine {

namespace detail {
bool ReadEnumValue(const Json& json, const EnumTable& table, std::int64_t& value,
                   ReadContext& context);
Json WriteEnumValue(std::int64_t value, const EnumTable& table);
}  // namespace detail

// By name ("Saw"); the integer value is accepted too when it is a declared one.
template <DescribedEnum E>
struct FieldCodec<E> {
  static std::string TypeName() { return std::string(EnumTableOf<E>().typeName); }

  static bool Read(const Json& json, E& value, ReadContext& context) {
    std::int64_t read = 0;
    if (!detail::ReadEnumValue(json, EnumTableOf<E>(), read, context)) return false;
    value = static_cast<E>(read);
    return true;
  }

  static Json Write(const E& value, WriteContext&) {
    return detail::WriteEnumValue(static_cast<std::int64_t>(value), EnumTableOf<E>());
  }
};

}  // namespace engine
