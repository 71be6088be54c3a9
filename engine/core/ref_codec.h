#pragma once

#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/reflect/field_codec.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/write_context.h"

namespace engine {

// A reference to an object or component of the same document: {"$ref": "<id>"} or null.
// References to an interface are type-checked when they resolve.
template <typename T>
struct FieldCodec<Ref<T>> {
  static std::string TypeName() {
    if constexpr (std::is_base_of_v<Reflected, T>) {
      return "reference to " + T::StaticType().name();
    } else {
      return "reference";
    }
  }

  static bool Read(const Json& json, Ref<T>& value, ReadContext& context) {
    if constexpr (std::is_base_of_v<Reflected, T>) {
      return context.RequestReference(
          json, T::StaticType(), [&value](Reflected* target) { value = dynamic_cast<T*>(target); });
    } else {
      const std::string path = context.path().ToString();
      return context.RequestReference(json, [&value, path](Reflected* target) {
        value = dynamic_cast<T*>(target);
        if (target != nullptr && !value)
          Log::Error("{}: the referenced object does not implement the expected interface", path);
      });
    }
  }

  static Json Write(const Ref<T>& value, WriteContext& context) {
    return context.ReferenceTo(dynamic_cast<const Reflected*>(value.get()));
  }
};

}  // namespace engine
