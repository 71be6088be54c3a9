#pragma once

#include <string>

#include "engine/reflect/field_codec.h"
#include "engine/reflect/object_fields.h"

namespace engine {

// A JSON object of the record's fields. Members present are applied, so an override names only
// what it changes.
template <ReflectedRecord R>
struct FieldCodec<R> {
  static std::string TypeName() { return R::StaticType().name(); }
  static bool Read(const Json& json, R& value, ReadContext& context) {
    return ReadRecord(value, json, context);
  }
  static Json Write(const R& value, WriteContext& context) { return WriteRecord(value, context); }
};

}  // namespace engine
