/*
 * Converts between enum values, held as 64-bit integers, and JSON through an EnumTable. Reading
 * accepts a declared name or a declared integer and assigns `value` only when an entry matches;
 * writing prefers the name.
 */
#include "engine/reflect/enum_codec.h"

namespace engine::detail {

bool ReadEnumValue(const Json& json, const EnumTable& table, std::int64_t& value,
                   ReadContext& context) {
  const EnumEntry* entry = nullptr;
  if (json.is_string()) {
    entry = table.FindName(json.get_ref<const std::string&>());
  } else if (json.is_number_integer()) {
    entry = table.FindValue(json.get<std::int64_t>());
  } else {
    context.Error("expected a {} name ({}), found {}", table.typeName, table.NameList(),
                  DescribeJson(json));
    return false;
  }
  if (entry == nullptr) {
    context.Error("{} is not a {} (expected one of {})", json.dump(), table.typeName,
                  table.NameList());
    return false;
  }
  value = entry->value;
  return true;
}

Json WriteEnumValue(std::int64_t value, const EnumTable& table) {
  // An undeclared value is still saved, as its number, rather than lost.
  const EnumEntry* entry = table.FindValue(value);
  if (entry == nullptr) return value;
  return std::string(entry->name);
}

}  // namespace engine::detail
