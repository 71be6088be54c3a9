/*
 * Searches an enum's entries in declaration order. When two names share a value, FindValue returns
 * the first one declared. The returned pointers refer into `entries` and hold only while that list
 * is unchanged.
 */
#include "engine/reflect/enum_table.h"

namespace engine {

const EnumEntry* EnumTable::FindName(std::string_view name) const {
  for (const EnumEntry& entry : entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const EnumEntry* EnumTable::FindValue(std::int64_t value) const {
  for (const EnumEntry& entry : entries) {
    if (entry.value == value) return &entry;
  }
  return nullptr;
}

std::string EnumTable::NameList() const {
  std::string list;
  for (const EnumEntry& entry : entries) {
    if (!list.empty()) list += ", ";
    list += entry.name;
  }
  return list;
}

}  // namespace engine
