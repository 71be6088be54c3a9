#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflect/asset.h"
#include "engine/reflect/field_codec.h"
#include "engine/reflect/object_fields.h"

namespace engine {

namespace detail {
enum class PolymorphicRead { Failed, Cleared, Created, Patched };

// Reads null or {"$type": "<name>", ...fields} for a pointer to `base` (null: any reflected type).
// Without "$type", `patchable` (when set) gets the members applied instead.
PolymorphicRead ReadPolymorphic(const Json& json, const TypeInfo* base, Reflected* patchable,
                                std::unique_ptr<Reflected>& created, ReadContext& context);
// null, or {"$type": "<name>"} followed by every field.
Json WritePolymorphic(const Reflected* object, WriteContext& context);

template <typename B>
const TypeInfo* BaseTypeOf() {
  if constexpr (std::is_same_v<B, Reflected>) {
    return nullptr;
  } else {
    return &B::StaticType();
  }
}

template <typename B>
std::string PolymorphicTypeName() {
  const TypeInfo* base = BaseTypeOf<B>();
  return "any " + (base != nullptr ? base->name() : std::string("object"));
}
}  // namespace detail

// An owned object of B or any creatable type deriving from it: null or
// {"$type": "CoinReward", "coins": 5}. Without "$type" the members patch the current object,
// which is how an override changes one member of a template's record.
template <typename B>
requires std::is_base_of_v<Reflected, B>
struct FieldCodec<std::unique_ptr<B>> {
  static std::string TypeName() { return detail::PolymorphicTypeName<B>(); }

  static bool Read(const Json& json, std::unique_ptr<B>& value, ReadContext& context) {
    std::unique_ptr<Reflected> created;
    switch (detail::ReadPolymorphic(json, detail::BaseTypeOf<B>(), value.get(), created, context)) {
      case detail::PolymorphicRead::Failed:
        return false;
      case detail::PolymorphicRead::Cleared:
        value.reset();
        break;
      case detail::PolymorphicRead::Created:
        value.reset(static_cast<B*>(created.release()));
        break;
      case detail::PolymorphicRead::Patched:
        break;
    }
    return true;
  }

  static Json Write(const std::unique_ptr<B>& value, WriteContext& context) {
    return detail::WritePolymorphic(value.get(), context);
  }
};

// Like unique_ptr, but the object may be shared with others, so it is never patched in place:
// "$type" is required. (A shared_ptr to an Asset type is an asset reference instead.)
template <typename B>
requires(std::is_base_of_v<Reflected, B> &&
         !std::is_base_of_v<Asset, B>) struct FieldCodec<std::shared_ptr<B>> {
  static std::string TypeName() { return detail::PolymorphicTypeName<B>(); }

  static bool Read(const Json& json, std::shared_ptr<B>& value, ReadContext& context) {
    std::unique_ptr<Reflected> created;
    switch (detail::ReadPolymorphic(json, detail::BaseTypeOf<B>(), nullptr, created, context)) {
      case detail::PolymorphicRead::Failed:
        return false;
      case detail::PolymorphicRead::Cleared:
        value.reset();
        break;
      case detail::PolymorphicRead::Created:
      case detail::PolymorphicRead::Patched:
        value.reset(static_cast<B*>(created.release()));
        break;
    }
    return true;
  }

  static Json Write(const std::shared_ptr<B>& value, WriteContext& context) {
    return detail::WritePolymorphic(value.get(), context);
  }
};

}  // namespace engine
