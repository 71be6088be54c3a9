#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/preprocessor.h"

namespace engine {

struct EnumEntry {
  std::string_view name;
  std::int64_t value;
};

// The names of one enum's values, made by FG_ENUM.
struct EnumTable {
  std::string_view typeName;
  std::vector<EnumEntry> entries;

  const EnumEntry* FindName(std::string_view name) const;
  const EnumEntry* FindValue(std::int64_t value) const;
  // "Laser, Saw, Hammer" for messages.
  std::string NameList() const;
};

// An enum with an FG_ENUM declaration (found by argument-dependent lookup).
template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
  { FgEnumTable(value) } -> std::same_as<const EnumTable&>;
};

template <DescribedEnum E>
const EnumTable& EnumTableOf() {
  return FgEnumTable(E{});
}

// Empty when `value` is not one of the declared values.
template <DescribedEnum E>
std::string_view EnumName(E value) {
  const EnumEntry* entry = EnumTableOf<E>().FindValue(static_cast<std::int64_t>(value));
  return entry != nullptr ? entry->name : std::string_view();
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const EnumEntry* entry = EnumTableOf<E>().FindName(name);
  if (entry == nullptr) return std::nullopt;
  return static_cast<E>(entry->value);
}

}  // namespace engine

#define FG_ENUM_ENTRY(Enum, Name) ::engine::EnumEntry{#Name, static_cast<std::int64_t>(Enum::Name)},

// Next to an enum, at namespace scope of the enum: names its values for content files, e.g.
// FG_ENUM(DieType, Laser, Saw, Hammer). Values not listed cannot be read or named.
#define FG_ENUM(Enum, ...)                                                                      \
  [[maybe_unused]] inline const ::engine::EnumTable& FgEnumTable(Enum) {                        \
    static const ::engine::EnumTable table{#Enum,                                               \
                                           {FG_PP_FOR_EACH(FG_ENUM_ENTRY, Enum, __VA_ARGS__)}}; \
    return table;                                                                               \
  }
