#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflect/asset.h"
#include "engine/reflect/field_codec.h"

namespace engine {

namespace detail {
// Reads null or {"$asset": "<path>"} through the context's AssetResolver. False when reported.
bool ReadAssetReference(const Json& json, const TypeInfo& expected,
                        std::shared_ptr<Reflected>& loaded, ReadContext& context);
}  // namespace detail

// A shared asset, stored as its path: {"$asset": "textures/sheep.png"} or null.
template <typename A>
requires std::is_base_of_v<Asset, A>
struct FieldCodec<std::shared_ptr<A>> {
  static std::string TypeName() { return A::StaticType().name() + " asset"; }

  static bool Read(const Json& json, std::shared_ptr<A>& value, ReadContext& context) {
    std::shared_ptr<Reflected> loaded;
    if (!detail::ReadAssetReference(json, A::StaticType(), loaded, context)) return false;
    value = std::dynamic_pointer_cast<A>(std::move(loaded));
    return true;
  }

  static Json Write(const std::shared_ptr<A>& value, WriteContext& context) {
    return context.AssetReferenceTo(value.get());
  }
};

}  // namespace engine
