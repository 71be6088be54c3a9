#pragma once

#include <concepts>
#include <type_traits>

#include "engine/reflect/json.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/write_context.h"

namespace engine {

// A plain struct declared with FG_RECORD.
template <typename T>
concept ReflectedRecord = !std::is_base_of_v<Reflected, T> && requires {
  { T::StaticType() } -> std::same_as<const TypeInfo&>;
};

namespace detail {
// Exactly one of `object` and `record` is set.
bool ReadMembers(const TypeInfo& type, Reflected* object, void* record, const Json& json,
                 ReadContext& context);
void WriteMembers(const TypeInfo& type, const Reflected* object, const void* record, Json& out,
                  WriteContext& context);
}  // namespace detail

// Applies the members present in the JSON object `json` (so overrides change only what they name);
// a "$type" member is skipped, unknown members are errors. False when `json` is not an object.
bool ReadFields(Reflected& object, const Json& json, ReadContext& context);
// Every field, the bases' first, each type's in declaration order.
Json WriteFields(const Reflected& object, WriteContext& context);

template <ReflectedRecord R>
bool ReadRecord(R& record, const Json& json, ReadContext& context) {
  return detail::ReadMembers(R::StaticType(), nullptr, &record, json, context);
}

template <ReflectedRecord R>
Json WriteRecord(const R& record, WriteContext& context) {
  Json out = Json::object();
  detail::WriteMembers(R::StaticType(), nullptr, &record, out, context);
  return out;
}

}  // namespace engine
